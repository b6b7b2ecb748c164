#pragma once
// Position, orientation and scale of a scene object relative to its parent.
#include "platform/objects/Math.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;

    Vec3 localPosition() const { return localPosition_; }
    // Setting the value a transform already has is no change (nothing is redrawn for it).
    void SetLocalPosition(Vec3 p) {
        if (!(p == localPosition_)) localPosition_ = p, Touch();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        const Quat n = Normalized(q);
        if (n.x != localRotation_.x || n.y != localRotation_.y || n.z != localRotation_.z || n.w != localRotation_.w)
            localRotation_ = n, Touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (!(s == localScale_)) localScale_ = s, Touch();
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    Mat4 localToWorld() const;

    // Counts every change of any transform; renderers use it to know when cached poses are stale.
    static unsigned long long ChangeCount() { return changes_; }
    // The change count at this transform's last change, and the latest of it and its
    // ancestors': a world pose made at stamp s is stale once WorldStamp() > s.
    unsigned long long stamp() const { return stamp_; }
    unsigned long long WorldStamp() const;

private:
    // Sets the poses of the objects it builds, off the scene, and stamps them as they join it.
    friend class SceneLoader;
    void Touch() { stamp_ = ++changes_; }

    GameObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    unsigned long long stamp_ = 0;
    static inline unsigned long long changes_ = 0;
};
