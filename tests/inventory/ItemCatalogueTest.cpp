// The item catalogue and the combination list: the shipped files load, bad entries are load
// errors naming the file and the entry, and the catalogue serves fresh records by type and its
// own entries by name.
#include <set>

#include "../core/GameTestSupport.h"
#include "../platform/EngineTestSupport.h"

namespace {

using gametest::GameTest;

// Runs a catalogue text through the same parser as the shipped file and returns only the errors.
// Pictures are looked up in the test assets, so a case that is meant to fail for another reason
// must name a picture that exists there.
std::vector<std::string> CatalogueErrors(const char* text) {
    std::vector<std::string> errors;
    ItemListEntity::FromJson(Json::parse(text), FIVEROOMS_TEST_ASSETS, "items.json", errors);
    return errors;
}

TEST(ItemCatalogueFile, ShippedCatalogueHasEveryItemWithItsPictureAndGroup) {
    std::vector<std::string> errors;
    auto list = ItemListEntity::Load(FIVEROOMS_TEST_ASSETS, "items.json", errors);
    ASSERT_TRUE(list) << errors.front();
    ASSERT_EQ(list->itemList.size(), 18u);
    for (std::size_t i = 0; i < list->itemList.size(); ++i) {
        const Item& it = *list->itemList[i];
        // The file lists the items in enum order without gaps: entry 0 has type 1, and entry 17
        // has type 18. Axe is 6 and so stands at index 5. The group check below relies on this
        // when it turns a type into an index.
        EXPECT_EQ(static_cast<int>(it.type), static_cast<int>(i) + 1);
        EXPECT_EQ(it.sprite.path, "items/" + std::string(EnumName(it.type)) + ".svg");
        EXPECT_FALSE(it.name.empty()) << EnumName(it.type);
    }
    // MatchSet and Key are names both of groups and of items. The items of those names are the
    // results of combining, so they belong to no group themselves.
    const std::pair<ItemType, UnionGroup> groups[] = {
        {ItemType::MatchBou, UnionGroup::MatchSet}, {ItemType::MatchBako, UnionGroup::MatchSet},
        {ItemType::Glue, UnionGroup::Key},          {ItemType::BrokenKeyA, UnionGroup::Key},
        {ItemType::BrokenKeyB, UnionGroup::Key},    {ItemType::MatchSet, UnionGroup::NoGroup},
        {ItemType::Key, UnionGroup::NoGroup},       {ItemType::Axe, UnionGroup::NoGroup},
    };
    // Types start at 1 and indexes at 0, hence the minus one.
    for (auto [type, group] : groups) EXPECT_EQ(list->itemList[static_cast<int>(type) - 1]->unionGroup, group);
}

TEST(ItemCatalogueFile, ShippedCombinationListHasTheMatchesAndTheKey) {
    std::vector<std::string> errors;
    auto list = UnionItemListEntity::Load(FIVEROOMS_TEST_ASSETS, "unions.json", errors);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->UnionItemList.size(), 2u);
    EXPECT_EQ(list->UnionItemList[0].group, UnionGroup::MatchSet);
    // The numbers agree with the groups checked above: stick and box for the matches, glue and two
    // key halves for the key.
    EXPECT_EQ(list->UnionItemList[0].num, 2);
    EXPECT_EQ(list->UnionItemList[1].group, UnionGroup::Key);
    EXPECT_EQ(list->UnionItemList[1].num, 3);
}

TEST(ItemCatalogueFile, BadEntriesAreNamedWithFileAndEntry) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is only a part of the expected error, so some cases pin the file and entry and
    // others just the reason. The first case puts a good entry before the bad one, which shows
    // that the index is counted and not fixed at 0. The entry with "key" in lower case shows that
    // type names must match exactly. The last text holds 2^32 + 2, which would become 2 if cut to
    // 32 bits.
    const Case cases[] = {
        {R"({"itemList": [{"type": "Axe", "name": "斧", "sprite": "items/Axe.svg"},
                          {"type": "Sword", "name": "剣", "sprite": "items/Axe.svg"}]})",
         "items.json: itemList[1] (\"Sword\"): \"type\" must be an Item.Type name"},
        {R"({"itemList": [{"type": "Axe", "name": "x", "sprite": "items/Nope.svg"}]})",
         "items.json: itemList[0] (\"Axe\"): missing picture 'items/Nope.svg'"},
        {R"({"itemList": [{"type": "Glue", "name": "x", "sprite": "items/Glue.svg", "unionGroup": "Glues"}]})",
         "items.json: itemList[0] (\"Glue\"): \"unionGroup\" must be"},
        {R"({"itemList": [{"type": "key", "name": "x", "sprite": "items/Key.svg"}]})", "itemList[0] (\"key\")"},
        {R"({"itemList": [{"type": "Axe", "name": "x", "sprite": "../secret.svg"}]})",
         "missing picture '../secret.svg'"},
        {R"({"itemList": [{"type": "Axe", "name": "x", "sprite": "items/Axe.svg", "group": "Key"}]})",
         "unknown field \"group\""},
        {R"({"items": []})", "items.json: expected an object with a list \"itemList\""},
        // Numbers beyond 32 bits must not wrap round to a valid value (4294967302 = 2^32 + 6, Axe).
        {R"({"itemList": [{"type": 4294967302, "name": "x", "sprite": "items/Axe.svg"}]})",
         "\"type\" must be an Item.Type"},
        {R"({"itemList": [{"type": "Glue", "name": "x", "sprite": "items/Glue.svg", "unionGroup": 4294967298}]})",
         "\"unionGroup\" must be"},
    };
    for (const Case& c : cases) {
        const auto errors = CatalogueErrors(c.text);
        // This has to be an ASSERT: front() on an empty vector is undefined, so the test must stop
        // here when a bad text loads without an error.
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
    std::vector<std::string> errors;
    // A group name that is not known yields no list as well as an error, and the error quotes the
    // name as it was written.
    EXPECT_FALSE(UnionItemListEntity::FromJson(Json::parse(R"({"UnionItemList": [{"group": "Keys", "num": 3}]})"),
                                               "unions.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("unions.json: UnionItemList[0] (\"Keys\")"), std::string::npos) << errors[0];
    // The vector is shared by the parses that follow, so it is emptied before each one to make the
    // count of 1 belong to that parse alone.
    errors.clear();
    // The group is valid here, so the single error can only come from the zero.
    UnionItemListEntity::FromJson(Json::parse(R"({"UnionItemList": [{"group": "Key", "num": 0}]})"), "unions.json",
                                  errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"num\" must be a positive integer"), std::string::npos);
    // The first text has 2^32 + 2 as the group and the second 2^32 + 3 as the number. Cut to 32
    // bits the second would read 3, exactly what the key needs, and the mistake would go unseen.
    for (const char* text : {R"({"UnionItemList": [{"group": 4294967298, "num": 3}]})",
                             R"({"UnionItemList": [{"group": "Key", "num": 4294967299}]})"}) {
        errors.clear();
        EXPECT_FALSE(UnionItemListEntity::FromJson(Json::parse(text), "unions.json", errors)) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

// A value nested thousands deep where a name or a number belongs is an error that shows it cut
// short: written out whole it would take a call per level, and overflow the stack.
TEST(ItemCatalogueFile, DeeplyNestedValuesAreReportedCutShort) {
    // 100,000 opening and as many closing brackets are valid JSON. The parser therefore has to
    // accept them, and it is the check of the field that must refuse the value.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        std::string text;
        // Chooses the parser: true for the combination list, false for the catalogue.
        bool unions;
        const char* message;
    };
    // One case for each field whose bad value is quoted in an error: type, unionGroup and name of
    // an item, group and num of a combination. The other fields of each entry are valid, so
    // exactly one error is expected.
    const Case cases[] = {
        {R"({"itemList": [{"type": )" + deep + R"(, "name": "x", "sprite": "items/Axe.svg"}]})", false, "\"type\""},
        {R"({"itemList": [{"type": "Glue", "name": "x", "sprite": "items/Glue.svg", "unionGroup": )" + deep + "}]}",
         false, "\"unionGroup\""},
        {R"({"itemList": [{"type": "Axe", "name": )" + deep + R"(, "sprite": "items/Axe.svg"}]})", false, "\"name\""},
        {R"({"UnionItemList": [{"group": )" + deep + R"(, "num": 3}]})", true, "\"group\""},
        {R"({"UnionItemList": [{"group": "Key", "num": )" + deep + "}]}", true, "\"num\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        if (c.unions)
            UnionItemListEntity::FromJson(Json::parse(c.text), "unions.json", errors);
        else
            ItemListEntity::FromJson(Json::parse(c.text), FIVEROOMS_TEST_ASSETS, "items.json", errors);
        // A failure prints the short message and not the text, which is over 200,000 characters
        // long; the errors below are cut to 200 characters for the same reason.
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0].substr(0, 200);
        EXPECT_NE(errors[0].find("[...]"), std::string::npos) << errors[0].substr(0, 200);
        // The marker alone would not prove that the rest was left out, so the length is limited
        // too.
        EXPECT_LT(errors[0].size(), 400u) << c.message;
    }
}

// Every item has a name the player reads; two items with one name could not be told apart.
TEST(ItemCatalogueFile, ShippedNamesAreJapaneseAndDistinct) {
    std::vector<std::string> errors;
    auto list = ItemListEntity::Load(FIVEROOMS_TEST_ASSETS, "items.json", errors);
    ASSERT_TRUE(list);
    std::set<std::string> names;
    for (const ItemRef& it : list->itemList) {
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(names.insert(it->name).second) << it->name << " twice";
        // In UTF-8 kana start with the byte 0xe3 and the common kanji with 0xe4 to 0xe9, while a
        // Latin letter such as K is 0x4b. The cast is needed because plain char may be signed, and
        // 0xe3 would then compare as a negative number. An empty name fails as well, since its
        // name[0] is 0.
        EXPECT_GE(static_cast<unsigned char>(it->name[0]), 0xe3) << it->name << ": not Japanese";
    }
    EXPECT_EQ(list->itemList[static_cast<int>(ItemType::BrokenKeyA) - 1]->name, "割れた鍵（持ち手側）");
}

TEST(ItemCatalogueFile, BadNamesAreNamedWithFileAndEntry) {
    // In order: no name, an empty one, only spaces, a line break, a number, and a name that is too
    // long. The \n stands in a raw string, so it reaches the parser as a JSON escape and becomes a
    // real line break in the name. The long name has 14 characters; the shipped name of
    // BrokenKeyA, with 10, loads.
    const char* cases[] = {
        R"({"itemList": [{"type": "Axe", "sprite": "items/Axe.svg"}]})",
        R"({"itemList": [{"type": "Axe", "name": "", "sprite": "items/Axe.svg"}]})",
        R"({"itemList": [{"type": "Axe", "name": "   ", "sprite": "items/Axe.svg"}]})",
        R"({"itemList": [{"type": "Axe", "name": "斧\nおの", "sprite": "items/Axe.svg"}]})",
        R"({"itemList": [{"type": "Axe", "name": 7, "sprite": "items/Axe.svg"}]})",
        R"({"itemList": [{"type": "Axe", "name": "とてもとても長い名前の斧です", "sprite": "items/Axe.svg"}]})",
    };
    for (const char* text : cases) {
        const auto errors = CatalogueErrors(text);
        // Exactly one error per text: a blank name, for instance, must not be reported by two
        // checks. The entry is identified by its type, so the message stays useful when the name
        // itself is the problem.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("items.json: itemList[0] (\"Axe\"): \"name\" must be"), std::string::npos)
            << errors[0];
    }
    // The counterpart with a good name gives no error, so the failures above come from the name
    // and not from the rest of the entry.
    EXPECT_TRUE(
        CatalogueErrors(R"({"itemList": [{"type": "Axe", "name": "大きな斧", "sprite": "items/Axe.svg"}]})").empty());
}

TEST_F(GameTest, BadCatalogueFileIsASceneLoadError) {
    const char* scene = R"({"objects": [{"name": "Gen", "components": [
        {"type": "ItemGenerater", "itemListEntity": "no-such-items.json"}]}]})";
    // The file is named by a component field in the scene, and failing to read it makes the whole
    // load fail instead of leaving an ItemGenerater without a catalogue.
    EXPECT_FALSE(engine->LoadSceneFromText("Game", scene, "fixture.json"));
    ASSERT_FALSE(engine->LoadErrors().empty());
    EXPECT_NE(engine->LoadErrors()[0].find("no-such-items.json: cannot be read"), std::string::npos)
        << engine->LoadErrors()[0];
    const char* good = R"({"objects": [{"name": "Gen", "components": [
        {"type": "ItemGenerater", "itemListEntity": "items.json"},
        {"type": "ItemUnion", "unionItemListEntity": "unions.json"}]}]})";
    // The same engine loads a good scene after the failed one, so a failure must not block later
    // loads. LoadErrors()[0] is evaluated only if the assertion fails.
    ASSERT_TRUE(engine->LoadSceneFromText("Game", good, "fixture.json")) << engine->LoadErrors()[0];
    EXPECT_EQ(ItemGenerater::instance->itemListEntity->itemList.size(), 18u);
    EXPECT_EQ(ItemUnion::instance->unionItemListEntity->UnionItemList.size(), 2u);
}

TEST_F(GameTest, SpawnGivesFreshRecordsAndStringToItemTheEntryItself) {
    ItemGenerater* g = AddCatalogue();
    ItemRef a = g->Spawn(ItemType::Axe), b = g->Spawn(ItemType::Axe);
    ASSERT_TRUE(a && b);
    // This compares the pointers: two spawned axes are separate records, so a change to one does
    // not reach the other. Their contents are equal, as the next checks show.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->sprite, b->sprite);
    EXPECT_EQ(a->name, "斧") << "a spawned record keeps the catalogue's name";
    // The pointer is the same on each call because it is the catalogue's own entry. Code that
    // changes it changes the catalogue; use Spawn for a record of its own.
    EXPECT_EQ(g->StringToItem("Key"), g->StringToItem("Key"));
    EXPECT_EQ(g->StringToItem("Key")->type, ItemType::Key);
    EXPECT_EQ(g->StringToItem("key"), nullptr);
    // NoGroup is the name of a group and not of an item, so it finds nothing, just like a name in
    // the wrong case.
    EXPECT_EQ(g->StringToItem("NoGroup"), nullptr);
    EXPECT_EQ(g->Spawn(ItemType::None), nullptr);
}

TEST_F(GameTest, CatalogueUsesTheFirstOfTwoEntriesOfOneTypeAndAnEmptyOneServesNothing) {
    ItemGenerater* g = AddCatalogue();
    auto list = std::make_shared<ItemListEntity>();
    // The two rings differ in picture and group, so the result tells which entry was used. The
    // list is built in code and never passes through the JSON loader.
    list->itemList = {std::make_shared<Item>(ItemType::Ring, Sprite{"items/Ring.svg"}, UnionGroup::NoGroup),
                      std::make_shared<Item>(ItemType::Ring, Sprite{"items/Key.svg"}, UnionGroup::Key)};
    g->itemListEntity = list;
    EXPECT_EQ(g->Spawn(ItemType::Ring)->sprite.path, "items/Ring.svg");
    EXPECT_EQ(g->StringToItem("Ring"), list->itemList[0]);
    // The list is replaced while the component is in use, and the next call already answers from
    // the new one: no earlier result may be kept inside the component.
    g->itemListEntity = std::make_shared<ItemListEntity>();
    EXPECT_EQ(g->Spawn(ItemType::Ring), nullptr);
    EXPECT_EQ(g->StringToItem("Ring"), nullptr);
}

// The catalogue and the combination list must agree, or a combination can never happen and the
// game cannot be finished; such pairs used to load without a word.
struct DataPairCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* items;   // items.json
    const char* unions;  // unions.json
    const char* error;   // "" when the pair loads
};
// GoogleTest finds this through the argument's type, so it must stay in the namespace of
// DataPairCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const DataPairCase& c, std::ostream* os) { *os << c.name; }

// Two members of the group and the item they make. The cases below change one side of this
// agreeing pair at a time, so each error has one cause.
constexpr const char* kMatchItems = R"({"itemList": [
    {"type": "MatchBou", "name": "MatchBou", "sprite": "items/MatchBou.svg", "unionGroup": "MatchSet"},
    {"type": "MatchBako", "name": "MatchBako", "sprite": "items/MatchBako.svg", "unionGroup": "MatchSet"},
    {"type": "MatchSet", "name": "MatchSet", "sprite": "items/MatchSet.svg"}]})";
constexpr const char* kMatchUnions = R"({"UnionItemList": [{"group": "MatchSet", "num": 2}]})";

class DataFilePairs : public ::testing::TestWithParam<DataPairCase> {};

TEST_P(DataFilePairs, DisagreementIsASceneLoadErrorNamingFileAndEntry) {
    Log::SetEcho(false);
    // The assets are written anew for each case, as both data files differ. The pictures are mere
    // stubs, there only so that the check for a missing picture passes. They lie under pictures/,
    // which the sprite paths in the data leave out.
    enginetest::TempDir assets;
    for (const char* item : {"MatchBou", "MatchBako", "MatchSet"})
        assets.Write(std::string("pictures/items/") + item + ".svg", "<svg/>");
    assets.Write("items.json", GetParam().items);
    assets.Write("unions.json", GetParam().unions);
    EngineOptions o;
    o.assetsDir = assets.path().string();
    Engine engine(o);
    // The component types must be registered before the scene is loaded, because the scene refers
    // to them by name.
    RegisterGameComponents(engine.registry());
    const char* scene = R"({"objects": [{"name": "Items", "components": [
        {"type": "ItemGenerater", "itemListEntity": "items.json"},
        {"type": "ItemUnion", "unionItemListEntity": "unions.json"}]}]})";
    const bool loaded = engine.LoadSceneFromText("Game", scene, "game.json");
    const std::string error = GetParam().error;
    // The load has to succeed exactly when no error is expected, so a case that fails to load
    // where it should not is caught too.
    EXPECT_EQ(loaded, error.empty());
    if (!error.empty()) {
        ASSERT_FALSE(engine.LoadErrors().empty());
        EXPECT_NE(engine.LoadErrors()[0].find(error), std::string::npos) << engine.LoadErrors()[0];
        // rfind with position 0 tests for a prefix. The error starts with the scene file and the
        // object's path, and the message about the data file follows.
        EXPECT_EQ(engine.LoadErrors()[0].rfind("game.json: /Items: ", 0), 0u) << engine.LoadErrors()[0];
    }
}

// The checks run in both directions. From the combination list to the catalogue, the item made
// must exist and the group must have enough members: with num 3 the two match items are too few.
// From the catalogue to the list, each group used by an item must be listed. The function at the
// end names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Inventory, DataFilePairs,
    ::testing::Values(
        DataPairCase{"Agreeing", kMatchItems, kMatchUnions, ""},
        DataPairCase{
            "ResultMissingFromTheCatalogue",
            R"({"itemList": [{"type": "MatchBou", "name": "MatchBou", "sprite": "items/MatchBou.svg", "unionGroup": "MatchSet"},
                                      {"type": "MatchBako", "name": "MatchBako", "sprite": "items/MatchBako.svg", "unionGroup": "MatchSet"}]})",
            kMatchUnions,
            "unions.json: UnionItemList[0] (\"MatchSet\"): makes MatchSet, which items.json does not list"},
        DataPairCase{"MoreMembersThanTheCatalogueHas", kMatchItems,
                     R"({"UnionItemList": [{"group": "MatchSet", "num": 3}]})",
                     "unions.json: UnionItemList[0] (\"MatchSet\"): needs 3 items of the group, items.json has 2"},
        DataPairCase{"GroupOfTheCatalogueNotListed", kMatchItems, R"({"UnionItemList": []})",
                     "items.json: itemList[0] (\"MatchBou\"): group MatchSet is not in unions.json"},
        DataPairCase{
            "GroupListedTwice", kMatchItems,
            R"({"UnionItemList": [{"group": "MatchSet", "num": 2}, {"group": "MatchSet", "num": 2}]})",
            "unions.json: UnionItemList[1] (\"MatchSet\"): group MatchSet is listed twice (also UnionItemList[0])"},
        DataPairCase{"NoGroupCombinesNothing", kMatchItems,
                     R"({"UnionItemList": [{"group": "MatchSet", "num": 2}, {"group": 0, "num": 1}]})",
                     "unions.json: UnionItemList[1]: \"group\" must be a group that combines items, got 0"},
        DataPairCase{"EmptyCatalogue", R"({"itemList": []})", R"({"UnionItemList": []})",
                     "items.json: expected at least one item in \"itemList\""}),
    [](const ::testing::TestParamInfo<DataPairCase>& i) { return std::string(i.param.name); });

}  // namespace
