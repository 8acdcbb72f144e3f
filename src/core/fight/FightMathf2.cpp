/*
 * Implements plane geometry on points that scripts hold by shared pointer. Some operations return
 * a new point, while others write their result into the points they were given through Assign,
 * which every holder of those points then sees. The line operations apply the single-point
 * transforms to both ends, and the conversion to a directed frame works from distances alone, so
 * it needs no angle. Lengths of zero are caught before they are divided by.
 */
#include "core/fight/FightMathf2.h"

#include <cmath>
#include <numbers>

#include "engine/script/TypeBuilder.h"

namespace xgame::XGame::Fight {
namespace {

double Length(const CPoint& p) {
    return std::hypot(p.x, p.y);
}

std::shared_ptr<CPoint> MakePoint(double x, double y) {
    return std::make_shared<CPoint>(x, y);
}

// Copies the coordinates only, so the target stays the same shared object.
void Assign(CPoint& target, const CPoint& value) {
    target.x = value.x;
    target.y = value.y;
}

}  // namespace

void CPoint::Describe(engine::TypeBuilder<CPoint>& type) {
    type.Constructor<double, double>("x, y").Field<&CPoint::x>("x").Field<&CPoint::y>("y");
}

void FightMathf2::Describe(engine::TypeBuilder<FightMathf2>& type) {
    using Point = std::shared_ptr<CPoint>;
    using Relative = Point (*)(const CPoint&, const CPoint&);
    using Framed = Point (*)(const CPoint&, const CPoint&, const CPoint&);
    type.Function<&RotateCoordinate>("RotateCoordinate(p, n)")
        .Function<&RotateAndMoveCoordinate>("RotateAndMoveCoordinate(p, n, nDot)")
        .Function<&RotateLine>("RotateLine(p1, p2, n)")
        .Function<&RotateMoveLine>("RotateMoveLine(p1, p2, n, nDot)")
        .Function<&ComputeVectorAngle>("computeVectorAngle(a, b)")
        .Function<&InRect>("inRect(minx, miny, maxx, maxy, p)")
        .Function<&Distance>("Distance(from, to)")
        .Function<&RadianToAngle>("RadianToAngle(radian)")
        .Function<&AngleToRadian>("AngleToRadian(angle)")
        .Function<&PolarCoordinateToXY>("PolarCoordinateToXY(r, angle, p)")
        .Function<&XYToPolarCoordinate>("XYToPolarCoordinate(p)")
        .Function<static_cast<Relative>(&ChangeAbsolute2Relative)>(
            "changeAbsolute2Relative(originPoint, changePoint)")
        .Function<static_cast<Framed>(&ChangeAbsolute2Relative)>(
            "changeAbsolute2Relative(originPoint, directionPoint, changePoint)");
}

std::shared_ptr<CPoint> FightMathf2::RotateCoordinate(const CPoint& p, float n) {
    // In double precision, like the rest of the plane geometry: `std::sin` of a float is a float.
    const double sin = std::sin(static_cast<double>(n));
    const double cos = std::cos(static_cast<double>(n));
    // For n = 0 the point (3, 4) becomes (4, 3), because sin is 0 and cos is 1; for n of half pi
    // it stays, up to rounding, where it is.
    return MakePoint(p.x * sin + p.y * cos, p.x * cos + p.y * sin);
}

std::shared_ptr<CPoint> FightMathf2::RotateAndMoveCoordinate(const CPoint& p, float n,
                                                             const CPoint& nDot) {
    // With n = 0, p = (5, 6) and nDot = (2, 2), the difference (3, 4) gives (4, 3). nDot is not
    // added back.
    return RotateCoordinate(CPoint(p.x - nDot.x, p.y - nDot.y), n);
}

void FightMathf2::RotateLine(CPoint& p1, CPoint& p2, float n) {
    // The new point is complete before p1 is written, so its y is still computed from the old x.
    Assign(p1, *RotateCoordinate(p1, n));
    Assign(p2, *RotateCoordinate(p2, n));
}

// nDot must not be the same object as p1: p1 is already overwritten when p2 is computed.
void FightMathf2::RotateMoveLine(CPoint& p1, CPoint& p2, float n, const CPoint& nDot) {
    Assign(p1, *RotateAndMoveCoordinate(p1, n, nDot));
    Assign(p2, *RotateAndMoveCoordinate(p2, n, nDot));
}

double FightMathf2::ComputeVectorAngle(CPoint& a, CPoint& b) {
    const double lengthA = Length(a);
    const double lengthB = Length(b);
    // Leaves before either vector is written, so when one is zero the other is not normalised
    // either.
    if (lengthA == 0 || lengthB == 0) return 0;
    Assign(a, CPoint(a.x / lengthA, a.y / lengthA));
    Assign(b, CPoint(b.x / lengthB, b.y / lengthB));
    // Rounding can take the product of two unit vectors just past 1.
    const double cos = std::fmax(-1.0, std::fmin(1.0, a.x * b.x + a.y * b.y));
    // acos gives 0 to pi, so the angle has no sign and lies between 0 and 180: (3, 0) and (0, 2)
    // give a cosine of 0 and 90 degrees.
    return RadianToAngle(std::acos(cos));
}

bool FightMathf2::InRect(double minx, double miny, double maxx, double maxy, const CPoint& p) {
    // The bounds are not sorted; with minx above maxx or miny above maxy no point is inside.
    return minx <= p.x && p.x <= maxx && miny <= p.y && p.y <= maxy;
}

double FightMathf2::Distance(const CPoint& from, const CPoint& to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

double FightMathf2::RadianToAngle(double radian) {
    return radian * 180 / std::numbers::pi;
}

double FightMathf2::AngleToRadian(double angle) {
    return angle * std::numbers::pi / 180;
}

void FightMathf2::PolarCoordinateToXY(double r, double angle, CPoint& p) {
    const double a = AngleToRadian(angle);
    Assign(p, CPoint(r * std::cos(a), r * std::sin(a)));
}

void FightMathf2::XYToPolarCoordinate(const CPoint& p, double& r, double& angle) {
    r = Length(p);
    // atan2 looks at both signs, so the angle covers -180 to 180: (0, -2) gives r = 2 and -90.
    angle = RadianToAngle(std::atan2(p.y, p.x));
}

std::shared_ptr<CPoint> FightMathf2::ChangeAbsolute2Relative(const CPoint& originPoint,
                                                             const CPoint& changePoint) {
    return MakePoint(changePoint.x - originPoint.x, changePoint.y - originPoint.y);
}

std::shared_ptr<CPoint> FightMathf2::ChangeAbsolute2Relative(const CPoint& originPoint,
                                                             const CPoint& directionPoint,
                                                             const CPoint& changePoint) {
    const double c = Distance(originPoint, directionPoint);
    if (c == 0) return ChangeAbsolute2Relative(originPoint, changePoint);
    const double a = Distance(directionPoint, changePoint);
    const double b = Distance(originPoint, changePoint);
    // b and c are both divisors in the cosine below; a point at the origin has no angle but its
    // place is known.
    if (b == 0) return MakePoint(0, 0);
    // Law of cosines for the angle at originPoint. With the origin (0, 0), direction (10, 0) and
    // point (3, 4), c² is 100, a² is 65 and b² is 25, so the cosine is 60 / 100, x is 3 and y is
    // 4. The point (3, -4) has the same distances and gives the same result, which is why the side
    // of the axis is lost.
    const double cos = (b * b + c * c - a * a) / (2 * b * c);
    const double x = b * cos;
    // Rounding can make b² - x² a little negative when the point lies on the axis.
    return MakePoint(x, std::sqrt(std::fmax(0.0, b * b - x * x)));
}

}  // namespace xgame::XGame::Fight
