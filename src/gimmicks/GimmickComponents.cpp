/*
 * Maps the gimmick components' scene-file names to their members, so that the loader can create
 * and fill them. Plain members go through Field; enums, the list of door states and the per-item
 * lines go through FieldWith, whose lambdas parse the JSON themselves and report bad input through
 * the LoadContext. Dial judges share their fields through Inherit. State that arises during play,
 * such as isOpen and isClear, is not registered, so a scene file cannot preset it here.
 */
#include "core/GameComponents.h"
#include "core/GimmickClearManager.h"
#include "gimmicks/ChangeJugdeParent.h"
#include "gimmicks/ChangeObjectJugde.h"
#include "gimmicks/DoorsOpenJugde.h"
#include "gimmicks/GimmickClearJudge.h"
#include "gimmicks/GimmickRestore.h"
#include "gimmicks/GimmickStateView.h"
#include "gimmicks/OpenJudge.h"
#include "gimmicks/TapItemUse.h"
#include "platform/scenefile/ComponentRegistry.h"

void RegisterGimmickComponents(ComponentRegistry& r) {
    // Assigned on the class, not on an instance, so all managers share this one restore function.
    GimmickClearManager::restore = &RestoreGimmick;
    r.Register<GimmickClearManager>("GimmickClearManager")
        .FieldWith("gimmickName",
                   [](GimmickClearManager& g, const Json& j, LoadContext& c) {
                       // Parse gets the number of entries and both name conversions along with the
                       // member to fill, because the enum type alone does not carry them.
                       EnumFieldTraits<GimmickName::Type>::Parse(j, g.gimmickName, c, GimmickName::kCount, EnumName,
                                                                 GimmickTypeFromName, "GimmickName.Type");
                   })
        .FieldWith("gimmickType",
                   [](GimmickClearManager& g, const Json& j, LoadContext& c) {
                       // Works like the field above but with the GimmickKind tables; target, count
                       // and converters must all belong to the same enum.
                       EnumFieldTraits<GimmickKind>::Parse(j, g.gimmickType, c, kGimmickKindCount, EnumName,
                                                           GimmickKindFromName, "GimmickClearManager.Type");
                   })
        .Field("gimmickObject", &GimmickClearManager::gimmickObject);

    // TapChanges and AnserIndexes are parallel lists: answer i belongs to dial i, so reordering
    // one in a scene means reordering the other. myGimmick is left out because Start looks it up.
    r.Register<ChangeJugdeParent>("ChangeJugdeParent")
        .Field("se", &ChangeJugdeParent::se)
        .Field("TapChanges", &ChangeJugdeParent::TapChanges)
        .Field("AnserIndexes", &ChangeJugdeParent::AnserIndexes)
        .Field("OpenPositionName", &ChangeJugdeParent::OpenPositionName);
    // Takes se, TapChanges, AnserIndexes and OpenPositionName from the parent's entry, so a field
    // added there reaches this judge too. The string has to match the name the parent is
    // registered under.
    r.Register<ChangeObjectJugde>("ChangeObjectJugde")
        .Inherit("ChangeJugdeParent")
        .Field("activeObjectCondition", &ChangeObjectJugde::activeObjectCondition)
        .Field("ActiveObjects", &ChangeObjectJugde::ActiveObjects)
        .Field("deleteObjectCondition", &ChangeObjectJugde::deleteObjectCondition)
        .Field("DeleteObjects", &ChangeObjectJugde::DeleteObjects);
    // Shares the dial fields in the same way and adds only its door settings.
    r.Register<OpenJudge>("OpenJudge")
        .Inherit("ChangeJugdeParent")
        .Field("isSynchronizationDoor", &OpenJudge::isSynchronizationDoor)
        .Field("doors", &OpenJudge::doors);

    // Derives from AnswerJudge, which has no entry in this function, so se and OpenPositionName
    // are listed here directly. A new scene field in AnswerJudge would have to be added both here
    // and under ChangeJugdeParent.
    r.Register<DoorsOpenJugde>("DoorsOpenJugde")
        .Field("se", &DoorsOpenJugde::se)
        .Field("DoorManagers", &DoorsOpenJugde::DoorManagers)
        .FieldWith("AnserIndexes",
                   [](DoorsOpenJugde& d, const Json& j, LoadContext& c) {
                       // Tested before the clear, so a value of the wrong kind leaves the existing
                       // list as it was.
                       if (!j.is_array()) return c.Error("a list of true/false, got " + JsonTypeName(j));
                       d.AnserIndexes.clear();
                       for (const Json& v : j) {
                           // Numbers are not taken as booleans: [true, 1, false] reports the 1 and
                           // leaves just true in the list. Doors past that end then have no
                           // answer, and AllMatch stays false.
                           if (!v.is_boolean()) return c.Error("a list of true/false, got an entry " + JsonTypeName(v));
                           d.AnserIndexes.push_back(v.get<bool>());
                       }
                   })
        .Field("OpenPositionName", &DoorsOpenJugde::OpenPositionName)
        .Field("activeObjectCondition", &DoorsOpenJugde::activeObjectCondition)
        .Field("ActiveObjects", &DoorsOpenJugde::ActiveObjects)
        .Field("deleteObjectCondition", &DoorsOpenJugde::deleteObjectCondition)
        .Field("DeleteObjects", &DoorsOpenJugde::DeleteObjects);

    // Each effect list has its own switch, such as openDoor for Doors, so filling in a list
    // without setting its switch is not enough. The judge's own gimmick is found in Start, while
    // gimmicks names the ones it watches.
    r.Register<GimmickClearJudge>("GimmickClearJudge")
        .Field("se", &GimmickClearJudge::se)
        .Field("gimmicks", &GimmickClearJudge::gimmicks)
        .Field("MovePositionName", &GimmickClearJudge::MovePositionName)
        .Field("beforeActiveObjectCondition", &GimmickClearJudge::beforeActiveObjectCondition)
        .Field("BeforeActiveObjects", &GimmickClearJudge::BeforeActiveObjects)
        .Field("activeObjectCondition", &GimmickClearJudge::activeObjectCondition)
        .Field("ActiveObjects", &GimmickClearJudge::ActiveObjects)
        .Field("deleteObjectCondition", &GimmickClearJudge::deleteObjectCondition)
        .Field("DeleteObjects", &GimmickClearJudge::DeleteObjects)
        .Field("openDoor", &GimmickClearJudge::openDoor)
        .Field("Doors", &GimmickClearJudge::Doors);

    r.Register<GimmickStateView>("GimmickStateView")
        .Field("gimmick", &GimmickStateView::gimmick)
        .Field("unclearedObjects", &GimmickStateView::unclearedObjects)
        .Field("clearedObjects", &GimmickStateView::clearedObjects);
    // Builds on the entry named TapCollider, which this function does not register itself.
    r.Register<TapItemUse>("TapItemUse")
        .Inherit("TapCollider")
        .Field("MovePositionName", &TapItemUse::MovePositionName)
        .Field("se", &TapItemUse::se)
        .FieldWith("correctItemType",
                   [](TapItemUse& t, const Json& j, LoadContext& c) {
                       // Uses the same item names as the keys of itemLines below, since both
                       // convert through ItemTypeFromName.
                       EnumFieldTraits<ItemType>::Parse(j, t.correctItemType, c, kItemTypeCount, EnumName,
                                                        ItemTypeFromName, "Item.Type");
                   })
        .Field("beforeActiveObjectCondition", &TapItemUse::beforeActiveObjectCondition)
        .Field("BeforeActiveObjects", &TapItemUse::BeforeActiveObjects)
        .Field("activeObjectCondition", &TapItemUse::activeObjectCondition)
        .Field("ActiveObjects", &TapItemUse::ActiveObjects)
        .Field("deleteObjectCondition", &TapItemUse::deleteObjectCondition)
        .Field("DeleteObjects", &TapItemUse::DeleteObjects)
        .Field("openDoor", &TapItemUse::openDoor)
        .Field("Doors", &TapItemUse::Doors)
        .Field("noItemLine", &TapItemUse::noItemLine)
        .Field("wrongItemLine", &TapItemUse::wrongItemLine)
        // {"MatchBou": "マッチ棒だけでは火がつけられない", ...}: a line for one particular item.
        .FieldWith("itemLines", [](TapItemUse& t, const Json& j, LoadContext& c) {
            // Cleared before the type test, unlike AnserIndexes above, so a value that is not an
            // object leaves the list empty.
            t.itemLines.clear();
            if (!j.is_object()) return c.Error("an object {Item.Type name: line}, got " + JsonTypeName(j));
            for (const auto& [name, line] : j.items()) {
                const auto type = ItemTypeFromName(name);
                // Stops at the first unknown name; lines already added stay and later ones are not
                // read. The test also guards the dereference of type below.
                if (!type) return c.Error("an Item.Type name as key, got '" + name + "'");
                if (!line.is_string()) return c.Error("a line of text for '" + name + "', got " + JsonTypeName(line));
                // Appends without looking for an existing entry, so the list starts empty and
                // gains one pair for each key.
                t.itemLines.emplace_back(*type, line.get<std::string>());
            }
        });
}
