/*
 * Connects the inventory components to the scene file by tying component, field and method names
 * to C++ members. The two data assets go through ParseAsset, which turns file problems into scene
 * load errors. Combinations are checked against the item catalogue only in a deferred call,
 * because the catalogue may stand later in the scene than the ItemUnion that needs it.
 */
#include "core/ContinueManager.h"
#include "core/GameComponents.h"
#include "inventory/HeldItems.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemGenerater.h"
#include "inventory/ItemListEntity.h"
#include "inventory/ItemNameLabel.h"
#include "inventory/ItemSlot.h"
#include "inventory/ItemUnion.h"
#include "inventory/ItemZoom.h"
#include "inventory/UnionItemListEntity.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace {

// Data assets are named by a path relative to the assets folder and read at scene load; every
// problem in the file becomes a load error of the scene.
template <typename Entity, typename Loader>
void ParseAsset(const Json& j, std::shared_ptr<Entity>& out, LoadContext& ctx, Loader load) {
    // Null clears the field without an error; ItemGenerater and ItemUnion both test for the
    // missing list when they use it.
    if (j.is_null()) return void(out.reset());
    if (!j.is_string()) return ctx.Error("a data file path relative to the assets folder, got " + JsonTypeName(j));
    std::vector<std::string> errors;
    out = load(ctx.assetsDir(), j.get<std::string>(), errors);
    for (const std::string& e : errors) ctx.Error("a valid data file: " + e);
}

// Depth-first search: an object is tried before its children, and these in stored order, so the
// first catalogue met wins. Null when the whole tree has none.
ItemGenerater* FindCatalogue(GameObject& o) {
    if (auto* g = o.GetComponent<ItemGenerater>()) return g;
    for (const auto& child : o.children())
        if (ItemGenerater* g = FindCatalogue(*child)) return g;
    return nullptr;
}

// Compares with the first catalogue found over the roots in order and then stops, so a second one
// is not looked at. A scene without a catalogue adds no error.
void CheckAgainstCatalogue(const ItemUnion& u, LoadContext& ctx) {
    for (GameObject* root : ctx.roots) {
        ItemGenerater* g = FindCatalogue(*root);
        if (!g) continue;
        // A catalogue whose file failed to load is null here and has already reported its own
        // errors, so there is nothing to compare.
        if (!g->itemListEntity || !u.unionItemListEntity) return;
        std::vector<std::string> errors;
        u.unionItemListEntity->CheckAgainst(*g->itemListEntity, errors);
        for (const std::string& e : errors) ctx.Error("data files that agree: " + e);
        return;
    }
}

}  // namespace

void RegisterInventoryComponents(ComponentRegistry& r) {
    // Has to be set before a continued game restores its items through this hook.
    ContinueManager::restoreHeldItems = &RestoreHeldItems;
    r.Register<ItemGenerater>("ItemGenerater")
        .FieldWith("itemListEntity", [](ItemGenerater& g, const Json& j, LoadContext& ctx) {
            ParseAsset(j, g.itemListEntity, ctx, &ItemListEntity::Load);
        });
    r.Register<ItemSlot>("ItemSlot").Field("noItemSprite", &ItemSlot::noItemSprite);
    r.Register<ItemBox>("ItemBox")
        .Field("itemSlots", &ItemBox::itemSlots)
        .Method("OnSelectSlot", &ItemBox::OnSelectSlot);
    r.Register<ItemNameLabel>("ItemNameLabel")
        .Field("label", &ItemNameLabel::label)
        .Field("plate", &ItemNameLabel::plate);
    r.Register<ItemZoom>("ItemZoom")
        .Field("panel", &ItemZoom::panel)
        .Field("image", &ItemZoom::image)
        .Field("nameText", &ItemZoom::nameText)
        .Method("Close", &ItemZoom::Close);
    r.Register<ItemUnion>("ItemUnion")
        .FieldWith("unionItemListEntity",
                   [](ItemUnion& u, const Json& j, LoadContext& ctx) {
                       // The check deferred below holds u by reference, so the component must
                       // still exist when the deferred calls run.
                       ParseAsset(j, u.unionItemListEntity, ctx, &UnionItemListEntity::Load);
                       // Once the whole scene is read, against the catalogue of the same scene.
                       if (u.unionItemListEntity) ctx.Defer([&u](LoadContext& c) { CheckAgainstCatalogue(u, c); });
                   })
        .Field("defaultSprite", &ItemUnion::defaultSprite)
        .Field("unionPanel", &ItemUnion::unionPanel)
        .Field("newItemImageObjects", &ItemUnion::newItemImageObjects)
        .Field("unionImageObjects", &ItemUnion::unionImageObjects)
        .Field("seDecideUnion", &ItemUnion::seDecideUnion)
        .Field("seSucceseUnion", &ItemUnion::seSucceseUnion);
}
