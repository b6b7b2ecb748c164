/*
 * Polls the clear state each frame and calls SetActive only on objects whose own flag disagrees,
 * so matching objects get no repeated calls.
 */
#include "gimmicks/GimmickStateView.h"

#include "platform/objects/GameObject.h"

void GimmickStateView::Update() {
    const GimmickClearManager* g = gimmick.get();
    if (!g) return;
    const bool cleared = g->GetIsClear();
    for (auto& o : unclearedObjects)
        if (GameObject* x = o.get(); x && x->activeSelf() == cleared) x->SetActive(!cleared);
    for (auto& o : clearedObjects)
        if (GameObject* x = o.get(); x && x->activeSelf() != cleared) x->SetActive(cleared);
}
