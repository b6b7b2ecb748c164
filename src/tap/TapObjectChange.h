#pragma once
// A dial: shows one of its faces (Objects) and advances to the next on each tap, from the last
// back to the first. The scene shows Objects[0] and hides the rest at load.
#include <vector>

#include "tap/TapCollider.h"

class TapObjectChange : public TapCollider {
public:
    std::vector<Ref<GameObject>> Objects;  // scene-configured faces, in tap order

    int Index() const { return index_; }
    // Shows exactly the face at index (none when out of range); Index is left as it is.
    void CoercionRightIndex(int index);

protected:
    void OnTap() override;

private:
    int index_ = 0;
};
