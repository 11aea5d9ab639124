#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An upright rectangle.
struct Bounds {
    Vec2 centre{0};
    Vec2 size{0};

    static Bounds between(Vec2 min, Vec2 max) { return {(min + max) / 2.f, max - min}; }

    Vec2 min() const { return centre - size / 2.f; }
    Vec2 max() const { return centre + size / 2.f; }
    bool isEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool contains(Vec2 point) const {
        const Vec2 distance = glm::abs(point - centre) * 2.f;
        return distance.x <= size.x && distance.y <= size.y;
    }
    Bounds intersection(const Bounds& other) const {
        return between(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }
};

/// Maps points of one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 point(Vec2 p) const { return origin + direction(p); }
    float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    /// True when the plane is squashed into a line or a point, as it is at scale zero.
    bool isFlat() const { return glm::abs(determinant()) < 1e-12f; }
    /// The smallest upright rectangle around the mapped one.
    Bounds around(const Bounds& bounds) const {
        return {point(bounds.centre), glm::abs(xAxis) * bounds.size.x + glm::abs(yAxis) * bounds.size.y};
    }
    /// Only meaningful when not flat.
    Affine inverse() const {
        Affine result{Vec2{yAxis.y, -xAxis.y} / determinant(), Vec2{-yAxis.x, xAxis.x} / determinant()};
        result.origin = -result.direction(origin);
        return result;
    }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
    }
};
