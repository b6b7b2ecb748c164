/*
 * Checks the hint table from three sides: which gimmick Choose reports for a given store, which
 * text each combination of gimmick and item statuses gives, and whether the texts keep to the
 * layout limits of the hint window. The tests fill a FakeStore and pass its Reader to the table,
 * so no engine or saved file is involved. The list in Rows drives both the test of single rows and
 * the check that rows and texts match one to one, while the format tests walk AllTexts and measure
 * it with the small UTF-8 helpers near the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/GimmickName.h"
#include "core/ItemType.h"
#include "hints/HintTable.h"

namespace {

using G = GimmickName::Type;
using I = ItemType;

// A preference store reduced to what the hint reads: integers by key, 0 when absent.
class FakeStore {
public:
    // The key is the enum's own name, the same string the table asks the reader for. The value can
    // be chosen so that a test can store a clear mark other than 1.
    FakeStore& Clear(G g, int value = 1) {
        values_[std::string(EnumName(g))] = value;
        return *this;
    }
    // Clears every gimmick below `current`, so that `current` is the first one unsolved.
    FakeStore& SolveUpTo(G current) {
        // Relies on the enum's numeric order being the order of play. With Clock as `current`,
        // RockPaperScissors and Books are set and Clock itself stays 0. The argument is never
        // cleared, so a fully solved store needs SolveAll instead.
        for (G g : AllGimmickTypes())
            if (g != G::None && g < current) Clear(g);
        return *this;
    }
    FakeStore& SolveAll() {
        for (G g : AllGimmickTypes())
            if (g != G::None) Clear(g);
        return *this;
    }
    FakeStore& Item(I item, int status) {
        values_[std::string(EnumName(item))] = status;
        return *this;
    }
    // The returned function keeps a pointer to this store, not a copy: the store must outlive it,
    // and values set later are seen by a reader made earlier.
    std::function<int(std::string_view)> Reader() const {
        return [this](std::string_view key) {
            const auto it = values_.find(key);
            return it == values_.end() ? 0 : it->second;
        };
    }

private:
    // The transparent comparator std::less<> lets find take the string_view key directly, without
    // building a std::string for each lookup.
    std::map<std::string, int, std::less<>> values_;
};

// Goes straight to TextFor with only item statuses in the store. No gimmick is marked as cleared,
// so this tests the wording for `current` and not how `current` gets chosen.
std::string TextAt(G current, const std::vector<std::pair<I, int>>& items) {
    FakeStore store;
    for (const auto& [item, status] : items) store.Item(item, status);
    return HintTable::TextFor(current, store.Reader());
}

// ---------------------------------------------------------------------------------------------
// Which gimmick is current.

TEST(HintTableChoose, FreshStoreGivesTheHandPanelHint) {
    // Nothing is stored, so each key reads 0: no gimmick is cleared and no item has been found, as
    // in a new game.
    FakeStore store;
    const HintChoice choice = HintTable::Choose(store.Reader());
    EXPECT_EQ(choice.current, G::RockPaperScissors);
    EXPECT_EQ(choice.text, HintTable::TextFor(G::RockPaperScissors, store.Reader()));
    EXPECT_NE(choice.text.find("緑のドア"), std::string::npos) << choice.text;
}

// One store and the gimmick it should make current. Entries in `cleared` are written as 1 first
// and those in `clearedWithValue` after them, so a gimmick listed in both ends up with the second
// value. The name becomes part of the test name and has to be unique within the suite.
struct CurrentCase {
    const char* name;
    std::vector<G> cleared;
    std::vector<std::pair<G, int>> clearedWithValue;
    G expected;
};

class HintTableCurrent : public ::testing::TestWithParam<CurrentCase> {};

TEST_P(HintTableCurrent, LowestUnsolvedGimmickWins) {
    const CurrentCase& c = GetParam();
    FakeStore store;
    for (G g : c.cleared) store.Clear(g);
    for (const auto& [g, v] : c.clearedWithValue) store.Clear(g, v);
    const HintChoice choice = HintTable::Choose(store.Reader());
    EXPECT_EQ(choice.current, c.expected) << EnumName(choice.current);
    // The text always belongs to the gimmick reported as current.
    EXPECT_EQ(choice.text, HintTable::TextFor(c.expected, store.Reader()));
}

// Leaves None out whether or not it is listed, because it has no clear mark of its own.
// AllExcept({}) therefore gives the complete set of real gimmicks, which is how the AllCleared
// case is built.
std::vector<G> AllExcept(std::initializer_list<G> missing) {
    std::vector<G> out;
    for (G g : AllGimmickTypes())
        if (g != G::None && std::find(missing.begin(), missing.end(), g) == missing.end()) out.push_back(g);
    return out;
}

// The cases put gaps at the start, in the middle and at the end of the order. In
// GapBeforeLaterClears, Mugcups, Kotatsu and PictureName are cleared but Clock is not, so Clock
// wins: the choice is the lowest gap, not the one after the highest clear. The function at the end
// supplies readable test names in place of index numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintTableCurrent,
    ::testing::Values(CurrentCase{"GapBeforeLaterClears",
                                  {G::RockPaperScissors, G::Books, G::Mugcups, G::Kotatsu, G::PictureName},
                                  {},
                                  G::Clock},
                      CurrentCase{
                          "OnlyLaterOnesCleared", {G::FinalDoor, G::UsePai_1, G::ShogiBan}, {}, G::RockPaperScissors},
                      CurrentCase{"OnlyFirstMissing", AllExcept({G::RockPaperScissors}), {}, G::RockPaperScissors},
                      CurrentCase{"OnlyLastMissing", AllExcept({G::FinalDoor}), {}, G::FinalDoor},
                      CurrentCase{"TwoMissingTakesLower", AllExcept({G::UseKei, G::UsePai_2}), {}, G::UseKei},
                      CurrentCase{"AllCleared", AllExcept({}), {}, G::None},
                      // The None key is not a gimmick: a stray value there changes nothing.
                      CurrentCase{"NoneKeyIgnored", {}, {{G::None, 1}}, G::RockPaperScissors},
                      // Any non-zero value counts as cleared, not only 1.
                      CurrentCase{"OtherNonZeroValuesCountAsCleared",
                                  {},
                                  {{G::RockPaperScissors, 2}, {G::Books, -1}, {G::Clock, 1000}},
                                  G::Mugcups}),
    [](const ::testing::TestParamInfo<CurrentCase>& info) { return std::string(info.param.name); });

TEST(HintTableChoose, AllClearedGivesTheEscapeHint) {
    FakeStore store;
    store.SolveAll();
    const HintChoice choice = HintTable::Choose(store.Reader());
    EXPECT_EQ(choice.current, G::None);
    EXPECT_EQ(EnumName(choice.current), "None");
    EXPECT_NE(choice.text.find("出口"), std::string::npos) << choice.text;
    EXPECT_NE(choice.text.find("脱出"), std::string::npos) << choice.text;
}

// Wraps the normal reader in one that records each requested key. A misspelt key would just read 0
// and quietly give a wrong hint, so the recorded names are checked against both enums.
TEST(HintTableChoose, ReadsOnlyGimmickAndItemKeys) {
    std::set<std::string, std::less<>> read;
    FakeStore store;
    store.SolveUpTo(G::UseKey);
    const auto inner = store.Reader();
    HintTable::Choose([&](std::string_view key) {
        // Stored as a std::string, since the string_view is only sure to be valid during this
        // call.
        read.emplace(key);
        return inner(key);
    });
    for (const std::string& key : read) {
        const bool known = GimmickTypeFromName(key).has_value() || ItemTypeFromName(key).has_value();
        EXPECT_TRUE(known) << key;
    }
    // It stops at the current gimmick: nothing after UseKey was consulted.
    EXPECT_EQ(read.count("UseHisha"), 0u);
    // Shows that the recording works and the search got this far; without it, the zero count for
    // UseHisha would also hold if nothing had been read.
    EXPECT_EQ(read.count("UseKey"), 1u);
}

// ---------------------------------------------------------------------------------------------
// The decision table: every row, reached from a store in which that gimmick is current. Each text
// must mention what its row is about; together the rows reach every text exactly once.

struct RowCase {
    const char* name;
    G current;
    // Statuses written on top of the cleared gimmicks: 1 for an item in hand, 2 for one used up.
    // An item not listed reads 0, never picked up.
    std::vector<std::pair<I, int>> items;
    std::vector<std::string> mentions;
};

// Built on the first call and shared by reference afterwards. A new text in the table needs a row
// here and a change to the expected count of 50, and a gimmick with refinements needs one row per
// outcome: UseKey has five, for the three missing parts, the joining and the finished key.
const std::vector<RowCase>& Rows() {
    static const std::vector<RowCase> rows = {
        {"AllSolved", G::None, {}, {"出口", "脱出"}},
        {"RockPaperScissors", G::RockPaperScissors, {}, {"緑のドア", "廊下", "絵", "グー"}},
        {"Books", G::Books, {}, {"本棚", "ワインの下", "色"}},
        {"Clock", G::Clock, {}, {"4つのロックがある家具", "真ん中下", "時計", "時刻"}},
        {"Mugcups", G::Mugcups, {}, {"4つのロックがある家具", "右のロック", "5つのマグカップ", "色"}},
        {"Chess", G::Chess, {}, {"赤いドア", "パソコン", "チェス盤", "色"}},
        {"ComputerPowerSupply", G::ComputerPowerSupply, {}, {"机の上のパソコン", "青い電源ボタン"}},
        {"UseTvRemote", G::UseTvRemoteController, {{I::TvRemoteController, 1}}, {"テレビ", "リモコン"}},
        {"TakeTvRemote", G::UseTvRemoteController, {}, {"4つのロックがある家具", "右のロックが解けて", "拾って"}},
        {"PCMonitor", G::PCMonitor, {}, {"冷蔵庫", "棒の長さ", "パソコン", "グラフ"}},
        {"TakeMatchBou", G::UseMatchSet, {}, {"4つのロックがある家具", "真ん中下のロックが解けて", "拾って"}},
        {"TakeMatchBako", G::UseMatchSet, {{I::MatchBou, 1}}, {"赤いドアとパソコンの間", "下の引き出し", "拾って"}},
        {"LightCandle",
         G::UseMatchSet,
         {{I::MatchBou, 2}, {I::MatchBako, 2}, {I::MatchSet, 1}},
         {"赤いドア", "白いロウソク", "マッチ"}},
        {"CombineMatches", G::UseMatchSet, {{I::MatchBou, 1}, {I::MatchBako, 1}}, {"マッチ棒", "マッチ箱", "選択"}},
        {"Kotatsu", G::Kotatsu, {}, {"4つのロックがある家具", "左のロック", "こたつ", "4つの座椅子"}},
        {"TVMonitor", G::TVMonitor, {}, {"白い家具", "小箱", "テレビ", "引き出し"}},
        {"Wine", G::Wine, {}, {"鏡の右", "ロッカー", "ワイン", "向き"}},
        {"UseRing", G::UseRing, {{I::Ring, 1}}, {"本棚", "手の形", "指輪"}},
        {"TakeRing", G::UseRing, {}, {"白い家具", "小箱が開いた", "拾って"}},
        {"DuckAndPigeon", G::DuckAndPigeon, {}, {"真ん中上のロック", "ロッカー", "アヒル", "ハト"}},
        {"TakeBrokenKeyA", G::UseKey, {}, {"ベッドの足元", "下の引き出し", "拾って"}},
        {"TakeBrokenKeyB", G::UseKey, {{I::BrokenKeyA, 1}}, {"ワインの下", "下の引き出し", "拾って"}},
        {"TakeGlue",
         G::UseKey,
         {{I::BrokenKeyA, 1}, {I::BrokenKeyB, 1}},
         {"4つのロックがある家具", "左のロックが解けて", "拾って"}},
        {"UseKey",
         G::UseKey,
         {{I::BrokenKeyA, 2}, {I::BrokenKeyB, 2}, {I::Glue, 2}, {I::Key, 1}},
         {"ベッドの足元", "上の引き出し", "鍵穴"}},
        {"CombineKey",
         G::UseKey,
         {{I::BrokenKeyA, 1}, {I::BrokenKeyB, 1}, {I::Glue, 1}},
         {"割れた鍵", "接着剤", "選択"}},
        {"UseHisha", G::UseHisha, {{I::Koma_Hisha, 1}}, {"将棋盤", "[飛]", "反対側"}},
        {"TakeHisha", G::UseHisha, {}, {"4つのロックがある家具", "真ん中上のロックが解けて", "拾って"}},
        {"UseKin", G::UseKin, {{I::Koma_Kin, 1}}, {"将棋盤", "[金]", "反対側"}},
        {"TakeKin", G::UseKin, {}, {"ベッドの足元", "上の引き出しが開いた", "拾って"}},
        {"UseKei", G::UseKei, {{I::Koma_Kei, 1}}, {"将棋盤", "[桂]", "反対側"}},
        {"TakeKei", G::UseKei, {}, {"4つのロックがある家具", "将棋の駒", "拾って"}},
        {"ShogiBan", G::ShogiBan, {}, {"将棋盤", "持っている駒", "反対側"}},
        {"PictureName", G::PictureName, {}, {"青いドア", "5文字", "寝室の壁", "絵"}},
        {"UseIronPipe", G::UseIronPipe, {{I::IronPipe, 1}}, {"青いドア", "トイレットペーパー", "鉄パイプ"}},
        {"TakeIronPipe", G::UseIronPipe, {}, {"ソファの下", "拾って"}},
        {"UseToiletPaper", G::UseToiletPaper, {{I::ToiletPaper, 1}}, {"トイレ", "補充"}},
        {"TakeToiletPaper", G::UseToiletPaper, {}, {"トイレットペーパー", "落ちて", "拾って"}},
        {"RefrigeratorCans", G::RefrigeratorCans, {}, {"お風呂場", "ショーケース", "冷蔵庫", "缶"}},
        {"LockerAndRestroomTips",
         G::LockerAndRestroomTips,
         {},
         {"ロッカー", "トイレのふた", "5けた", "パソコンの右下"}},
        {"UseAxe", G::UseAxe, {{I::Axe, 1}}, {"廊下の木の箱", "斧"}},
        {"TakeAxe", G::UseAxe, {}, {"手の置物", "大きな箱", "拾って"}},
        {"UnderThePillow", G::UnderThePillow, {}, {"ベッド", "枕の下"}},
        {"ThreeCardsTips",
         G::ThreeCardsTips,
         {},
         {"3枚のカード", "枕の下", "木の箱", "ショーケース", "ガラス戸", "6色", "なぞる"}},
        {"UsePai1", G::UsePai_1, {{I::Pai_1, 1}}, {"出口のドア", "くぼみ", "[一萬]", "1番"}},
        {"TakePai1", G::UsePai_1, {}, {"パソコンの右下", "5けた", "拾って"}},
        {"UsePai2", G::UsePai_2, {{I::Pai_2, 1}}, {"出口のドア", "青い丸が2つ", "2番"}},
        {"TakePai2", G::UsePai_2, {}, {"将棋盤", "左の家具の引き出し", "拾って"}},
        {"UsePai3", G::UsePai_3, {{I::Pai_3, 1}}, {"出口のドア", "縦の棒が3本", "3番"}},
        {"TakePai3", G::UsePai_3, {}, {"お風呂", "排水口", "拾って"}},
        {"FinalDoor", G::FinalDoor, {}, {"出口のドア", "持っている麻雀牌", "3つのくぼみ"}},
    };
    return rows;
}

class HintTableRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(HintTableRow, ChosenFromStoreAndSaysWhatTheRowIsAbout) {
    const RowCase& c = GetParam();
    FakeStore store;
    // None is reported once no gimmick is left unsolved, so its row needs the complete set
    // cleared; the other rows stop just below their own gimmick.
    if (c.current == G::None)
        store.SolveAll();
    else
        store.SolveUpTo(c.current);
    for (const auto& [item, status] : c.items) store.Item(item, status);
    const HintChoice choice = HintTable::Choose(store.Reader());
    // Stops here on a mismatch, because looking for this row's words in another gimmick's text
    // would only add misleading failures.
    ASSERT_EQ(choice.current, c.current);
    // A byte search is enough for Japanese text: in valid UTF-8 a whole character cannot match
    // starting from the middle of another one.
    for (const std::string& word : c.mentions)
        EXPECT_NE(choice.text.find(word), std::string::npos) << word << "\n" << choice.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, HintTableRow, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(HintTableRows, EveryTextIsReachedByExactlyOneRow) {
    // A multiset keeps repeats. If two rows gave the same text and another text was never reached,
    // the totals would still agree at 50, but the comparison below would fail.
    std::multiset<std::string> reached;
    for (const RowCase& c : Rows()) reached.insert(TextAt(c.current, c.items));
    const std::vector<std::string> all = HintTable::AllTexts();
    ASSERT_EQ(all.size(), 50u);
    EXPECT_EQ(reached, std::multiset<std::string>(all.begin(), all.end()));
}

// The one row compared in full, line breaks included, where the row test only looks for key words.
TEST(HintTableRows, MatchHintVerbatim) {
    EXPECT_EQ(TextAt(G::UseMatchSet, {{I::MatchBou, 1}, {I::MatchBako, 1}}),
              "マッチ棒とマッチ箱を拾ったね！\nどちらかのアイテムを\n選択してみよう！");
}

// The refinements that depend on combination results.
TEST(HintTableRows, KeyAndMatchRefinementsFollowTheCombination) {
    // Three stages of the same gimmick, in order: both halves found but no glue, all three parts
    // in hand, and the key made with its parts used up.
    const std::string glueMissing = TextAt(G::UseKey, {{I::BrokenKeyA, 1}, {I::BrokenKeyB, 1}});
    const std::string join = TextAt(G::UseKey, {{I::BrokenKeyA, 1}, {I::BrokenKeyB, 1}, {I::Glue, 1}});
    const std::string keyhole = TextAt(G::UseKey, {{I::BrokenKeyA, 2}, {I::BrokenKeyB, 2}, {I::Glue, 2}, {I::Key, 1}});
    EXPECT_NE(glueMissing.find("左のロック"), std::string::npos) << glueMissing;
    EXPECT_NE(join.find("接着剤"), std::string::npos) << join;
    EXPECT_NE(keyhole.find("鍵穴"), std::string::npos) << keyhole;
    // The word checks alone would pass if one text held all three words; three distinct entries
    // prove that each stage has its own hint.
    EXPECT_EQ(std::set<std::string>({glueMissing, join, keyhole}).size(), 3u);

    // Once the set is made, both parts read 2: the candle hint, not the "pick up a part" ones.
    const std::string candle = TextAt(G::UseMatchSet, {{I::MatchBou, 2}, {I::MatchBako, 2}, {I::MatchSet, 1}});
    EXPECT_NE(candle.find("白いロウソク"), std::string::npos) << candle;
    // The candle is lit with the set even after the set has been used (2).
    EXPECT_EQ(TextAt(G::UseMatchSet, {{I::MatchBou, 2}, {I::MatchBako, 2}, {I::MatchSet, 2}}), candle);
}

// Status 2 (used up) means "found" exactly like 1 (held), in every test of the table.
struct StatusCase {
    // The table looks at a gimmick's items one after another, so `before` must hold those that
    // come ahead of `tested`. For UseKey with BrokenKeyA at 1, BrokenKeyB at 0 asks for that half,
    // while at 1 the hint moves on to the glue.
    G current;
    std::vector<std::pair<I, int>> before;  // items that must already be found to reach the test
    I tested;
};

TEST(HintTableRows, UsedUpCountsLikeHeld) {
    const std::vector<StatusCase> cases = {
        {G::UseTvRemoteController, {}, I::TvRemoteController},
        {G::UseMatchSet, {}, I::MatchBou},
        {G::UseMatchSet, {{I::MatchBou, 1}}, I::MatchBako},
        {G::UseMatchSet, {{I::MatchBou, 1}, {I::MatchBako, 1}}, I::MatchSet},
        {G::UseRing, {}, I::Ring},
        {G::UseKey, {}, I::BrokenKeyA},
        {G::UseKey, {{I::BrokenKeyA, 1}}, I::BrokenKeyB},
        {G::UseKey, {{I::BrokenKeyA, 1}, {I::BrokenKeyB, 1}}, I::Glue},
        {G::UseKey, {{I::BrokenKeyA, 1}, {I::BrokenKeyB, 1}, {I::Glue, 1}}, I::Key},
        {G::UseHisha, {}, I::Koma_Hisha},
        {G::UseKin, {}, I::Koma_Kin},
        {G::UseKei, {}, I::Koma_Kei},
        {G::UseIronPipe, {}, I::IronPipe},
        {G::UseToiletPaper, {}, I::ToiletPaper},
        {G::UseAxe, {}, I::Axe},
        {G::UsePai_1, {}, I::Pai_1},
        {G::UsePai_2, {}, I::Pai_2},
        {G::UsePai_3, {}, I::Pai_3},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.current)) + " / " + std::string(EnumName(c.tested)));
        auto with = [&](int status) {
            // A copy, so each call starts from the same earlier items and adds the tested one just
            // once.
            auto items = c.before;
            items.emplace_back(c.tested, status);
            return TextAt(c.current, items);
        };
        // Proves first that the tested item decides the text at all; otherwise the equalities
        // below would hold for an item the table ignores.
        EXPECT_NE(with(0), with(1));
        EXPECT_EQ(with(2), with(1));
        // Any other non-zero value is also "found"; only 0 means never picked up.
        EXPECT_EQ(with(7), with(1));
    }
}

TEST(HintTableRows, ValuesOutsideTheTableGiveTheErrorText) {
    FakeStore store;
    EXPECT_EQ(HintTable::ErrorText(), "リワードエラー002\n想定外の進行状況です。");
    // Covers values beyond the last gimmick as well as a negative one, so the fallback has to work
    // at both ends of the range.
    for (int v : {32, 33, 1000, -1}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(HintTable::TextFor(static_cast<G>(v), store.Reader()), HintTable::ErrorText());
    }
    const std::vector<std::string> all = HintTable::AllTexts();
    // The error text stays out of AllTexts, so it counts neither towards the 50 hints nor in the
    // format checks that loop over them.
    EXPECT_EQ(std::find(all.begin(), all.end(), HintTable::ErrorText()), all.end());
}

// ---------------------------------------------------------------------------------------------
// The form of the texts.

// Decodes UTF-8; nullopt for malformed input.
std::optional<std::u32string> DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        // The high bits of the lead byte tell how many continuation bytes follow, and the mask
        // keeps its payload bits. A byte matching none of the four patterns, such as a stray
        // continuation byte, is malformed.
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return std::nullopt;
        }
        // Must come before the loop, which reads up to s[i + extra]. For the two bytes E3 81, i is
        // 0, extra is 2 and the size is 2, so the character is cut short and rejected.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits. For あ, bytes E3 81 82, cp goes from 0x3 to
            // 0xC1 and then to 0x3042.
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<std::u32string> Lines(const std::u32string& text) {
    // Starts with one line, so text without a break gives one entry and empty text gives one empty
    // line. A trailing break leaves an empty last line, which the format test then reports.
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

// Emoticons are the one place where ASCII punctuation belongs.
std::string WithoutEmoticons(std::string s) {
    static const std::string emoticons[] = {"(-_-;)", "^^"};
    for (const std::string& emoticon : emoticons) {
        // Searches from the start again after each erase, which also catches an emoticon formed
        // when the two sides join. The string shrinks each time, so the loop ends.
        for (auto pos = s.find(emoticon); pos != std::string::npos; pos = s.find(emoticon))
            s.erase(pos, emoticon.size());
    }
    return s;
}

TEST(HintTableFormat, EveryTextFitsTheHintWindow) {
    for (const std::string& text : HintTable::AllTexts()) {
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        const auto decoded = DecodeUtf8(text);
        // Has to hold before the result is dereferenced. As an ASSERT it leaves the whole test, so
        // texts after a malformed one are not examined in that run.
        ASSERT_TRUE(decoded.has_value()) << "not valid UTF-8";
        const auto lines = Lines(*decoded);
        // The limits are 2 to 11 lines of 1 to 16 characters, counted in code points because a
        // kana takes three bytes.
        EXPECT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), 11u);
        for (const auto& line : lines) {
            EXPECT_FALSE(line.empty()) << "empty line";
            EXPECT_LE(line.size(), 16u) << "line too long: " << line.size() << " code points";
            EXPECT_EQ(line.find(U'\t'), std::u32string::npos);
            EXPECT_EQ(line.find(U'\r'), std::u32string::npos);
        }
        const std::string plain = WithoutEmoticons(text);
        // Bytes of multi-byte characters are all 0x80 or above, so a match here is a real ASCII
        // mark; the full-width ！ and ？ do not trigger it.
        for (char ascii : {'!', '?', ',', '.'}) EXPECT_EQ(plain.find(ascii), std::string::npos) << "ASCII " << ascii;
    }
}

TEST(HintTableFormat, TextsAreDistinctAndMostlyEndWithDoubleExclamation) {
    const std::vector<std::string> all = HintTable::AllTexts();
    ASSERT_EQ(all.size(), 50u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    const std::string ending = "！！";
    std::size_t excited = 0;
    // The size test comes first because t.size() - ending.size() is unsigned and would wrap around
    // for a shorter text, making compare throw. The ending is two full-width marks, six bytes.
    for (const std::string& t : all)
        if (t.size() >= ending.size() && t.compare(t.size() - ending.size(), ending.size(), ending) == 0) ++excited;
    // Doubling avoids the rounding of a division: with 50 texts, 25 give 50 and fail, while 26
    // give 52 and pass.
    EXPECT_GT(excited * 2, all.size());
}

TEST(HintTableFormat, LineLengthCountsCodePointsNotBytes) {
    // Guards the checker itself: 16 kana is 48 bytes and must pass, 17 must not.
    const auto sixteen = DecodeUtf8("あいうえおかきくけこさしすせそた");
    const auto seventeen = DecodeUtf8("あいうえおかきくけこさしすせそたち");
    // Both results must hold a value before -> is used on them, since reading through an empty
    // optional is undefined.
    ASSERT_TRUE(sixteen && seventeen);
    EXPECT_EQ(sixteen->size(), 16u);
    EXPECT_EQ(seventeen->size(), 17u);
    EXPECT_FALSE(DecodeUtf8(std::string("\xE3\x81", 2)).has_value());
}

}  // namespace
