#pragma once

#include <memory>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame::XGame::Fight {

/// A point of the plane, in double precision. Scripts share it: the operations that change a point
/// in place change the one they were given.
class CPoint : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<CPoint>& type);

    CPoint() = default;
    CPoint(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;
};

/// Plane geometry of the fight's debug drawing. Angles named `n` are radians, others degrees.
class FightMathf2 {
public:
    static void Describe(engine::TypeBuilder<FightMathf2>& type);

    /// (x·sin n + y·cos n, x·cos n + y·sin n): a reflection for the fight's own frame, not a
    /// rotation.
    static std::shared_ptr<CPoint> RotateCoordinate(const CPoint& p, float n);
    /// The same for `p - nDot`; the result stays relative to `nDot`.
    static std::shared_ptr<CPoint> RotateAndMoveCoordinate(const CPoint& p, float n,
                                                           const CPoint& nDot);
    /// Both points in place by `RotateCoordinate`.
    static void RotateLine(CPoint& p1, CPoint& p2, float n);
    /// Both points in place by `RotateAndMoveCoordinate`.
    static void RotateMoveLine(CPoint& p1, CPoint& p2, float n, const CPoint& nDot);
    /// The angle between two vectors in degrees, normalising both in place; 0 when either is zero.
    static double ComputeVectorAngle(CPoint& a, CPoint& b);
    /// Whether `p` lies in the rectangle, its edges included.
    static bool InRect(double minx, double miny, double maxx, double maxy, const CPoint& p);
    static double Distance(const CPoint& from, const CPoint& to);
    static double RadianToAngle(double radian);
    static double AngleToRadian(double angle);
    /// Writes (r·cos a, r·sin a) into `p`, `angle` being in degrees.
    static void PolarCoordinateToXY(double r, double angle, CPoint& p);
    /// The length of `p` and its angle from the x axis in degrees.
    static void XYToPolarCoordinate(const CPoint& p, double& r, double& angle);
    /// `changePoint - originPoint`.
    static std::shared_ptr<CPoint> ChangeAbsolute2Relative(const CPoint& originPoint,
                                                           const CPoint& changePoint);
    /// `changePoint` in the frame at `originPoint` whose x axis points at `directionPoint`, with y
    /// never negative; `changePoint - originPoint` when the two coincide.
    static std::shared_ptr<CPoint> ChangeAbsolute2Relative(const CPoint& originPoint,
                                                           const CPoint& directionPoint,
                                                           const CPoint& changePoint);
};

}  // namespace xgame::XGame::Fight
