/*
 * Computes world poses on demand from the local ones by walking up the owner's parents, with no
 * cached matrix to invalidate. The world setters convert into the parent's space and pass through
 * the local setters, so an unchanged value leaves the stamp alone.
 */
#include "platform/objects/Transform.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner_->GetChild(index);
    return c ? &c->transform() : nullptr;
}

// Takes the newest stamp on the path to the root: own 3, parent 7, grandparent 5 gives 7.
unsigned long long Transform::WorldStamp() const {
    unsigned long long s = stamp_;
    for (const GameObject* o = owner_->parent(); o; o = o->parent()) s = std::max(s, o->transform().stamp_);
    return s;
}

Mat4 Transform::localToWorld() const {
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->localToWorld().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->localToWorld().Inverse().MultiplyPoint(world) : world);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    // Rotations here are unit quaternions, so the conjugate serves as the inverse that cancels the
    // parent's turn.
    SetLocalRotation(p ? p->rotation().Conjugate() * world : world);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}
