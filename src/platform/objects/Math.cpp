/*
 * Does the longer calculations behind poses: reading Euler angles back from a quaternion, turning
 * one vector towards another, and building, multiplying and inverting 4x4 matrices. Matrices are
 * stored column by column and applied to column vectors, so a * b applies b first and the
 * translation sits in m[12] to m[14]. Inputs that would lead to a division by zero, such as
 * zero-length vectors or a singular matrix, take a separate path.
 */
#include "platform/objects/Math.h"

Vec3 Quat::ToEuler() const {
    // Inverse of Euler(): q = Ry * Rx * Rz. Read the rotated basis and solve for the angles, in
    // double and with atan2 throughout: asin of a float loses up to a fifth of a degree near
    // straight up or down, and a wide "straight up" band that drops the roll turned real
    // orientations (pitch 89.5) into different ones.
    const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12) return {};
    const double X = x / n, Y = y / n, Z = z / n, W = w / n;
    const double fx = 2 * (X * Z + W * Y), fy = 2 * (Y * Z - W * X), fz = 1 - 2 * (X * X + Y * Y);  // forward
    const double rx = 1 - 2 * (Y * Y + Z * Z), ry = 2 * (X * Y + W * Z), rz = 2 * (X * Z - W * Y);  // right
    const double uy = 1 - 2 * (X * X + Z * Z);                                                      // up.y
    const double horizontal = std::sqrt(fx * fx + fz * fz);                                         // cos(pitch) >= 0
    // fy is minus the sine of the pitch. For 60 degrees about x, X = 0.5 and W = 0.866 give fy =
    // -0.866 and horizontal = 0.5, and atan2(0.866, 0.5) is 60 degrees again.
    const double pitch = std::atan2(-fy, horizontal);
    double heading, roll;
    if (horizontal > 1e-9) {
        heading = std::atan2(fx, fz);
        // ry and uy are the sine and cosine of the roll, both scaled by cos(pitch); atan2 cancels
        // that common positive factor.
        roll = std::atan2(ry, uy);
    } else {
        // Straight up or down: heading and roll turn about the same axis; keep it all in heading.
        heading = std::atan2(-rz, rx);
        roll = 0;
    }
    // Brings an angle into 0 up to but not including 360 degrees. The check after the cast is
    // needed because a tiny negative angle becomes 359.9999999999, which rounds to 360 as a float.
    auto deg = [](double r) {
        double d = r / static_cast<double>(kDegToRad);
        while (d < 0) d += 360.0;
        while (d >= 360.0) d -= 360.0;
        float f = static_cast<float>(d);
        return f >= 360.0f ? 0.0f : f;
    };
    return {deg(pitch), deg(heading), deg(roll)};
}

// Turns the direction at an even rate while the length changes linearly. From (2, 0, 0) to (0, 4,
// 0) at t = 0.5 the length is 3 and the direction 45 degrees, about (2.12, 2.12, 0).
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float la = Length(a), lb = Length(b);
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    const float d = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(d);
    const float len = la + (lb - la) * t;
    // For nearly parallel vectors the sine below approaches zero, and a normalised straight blend
    // is practically the same.
    if (angle < 1e-5f) return Normalized(Lerp(na, nb, t)) * len;
    Vec3 axisDir;
    if (angle > 3.14159f) {
        // Opposite directions: turn about any axis perpendicular to a.
        Vec3 perp = Cross(na, {0, 1, 0});
        // When a lies along y the first cross product vanishes, so x serves instead.
        if (Length(perp) < 1e-4f) perp = Cross(na, {1, 0, 0});
        axisDir = Normalized(perp);
        const Quat q = Quat::AngleAxis(angle * t, axisDir);
        return (q * na) * len;
    }
    const float s = std::sin(angle);
    const Vec3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    return Normalized(dir) * len;
}

// Each of the first three columns is a rotated unit axis times its scale, so a point is scaled
// first, then rotated, then moved.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    const Vec3 xs = q * Vec3{1, 0, 0} * s.x;
    const Vec3 ys = q * Vec3{0, 1, 0} * s.y;
    const Vec3 zs = q * Vec3{0, 0, 1} * s.z;
    Mat4 r;
    r.m[0] = xs.x, r.m[1] = xs.y, r.m[2] = xs.z, r.m[3] = 0;
    r.m[4] = ys.x, r.m[5] = ys.y, r.m[6] = ys.z, r.m[7] = 0;
    r.m[8] = zs.x, r.m[9] = zs.y, r.m[10] = zs.z, r.m[11] = 0;
    r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z, r.m[15] = 1;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            // Row of a times column of b; element (row, column) lives at column * 4 + row.
            for (int k = 0; k < 4; ++k) v += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = v;
        }
    return r;
}

// Computes the adjugate, then divides it by the determinant. The terms go to a separate array
// because later ones still read the source elements.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expands along the first column, reusing cofactors already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix flattened by a zero scale has determinant 0 and gives a default-constructed Mat4.
    // Very small scales count as flat too: 1e-7 on all three axes gives 1e-21, below the limit.
    if (std::fabs(det) < 1e-20f) return r;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
    return r;
}
