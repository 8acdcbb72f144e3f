/*
 * Describes the maths value types to the type registry: their constructors, operators, properties
 * and functions, and the fields that are stored. `RegisterMathTypes` hands the registry one
 * describing function per type. The templates build on one another, from `DescribeValue` through
 * `DescribeArithmetic` and `DescribeVector` to `DescribeDirection`, so a type enters at the level
 * it supports and then adds its own members. The `Read...` functions are short forms for stored
 * data: false means that the JSON is not in that form, true that the value has been read.
 */
#include "engine/script/MathTypes.h"

#include "engine/base/Format.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/script/TypeRegistry.h"

namespace engine {
namespace {

/// Equality, and a `tostring` that lists the stored fields.
template <class T>
TypeBuilder<T>& DescribeValue(TypeBuilder<T>& type) {
    return type.template Method<[](const T& a, const T& b) { return a == b; }>("__eq")
        .template Method<[](const T& value) {
            // Goes through storage, so the text follows the stored fields and needs no code per
            // type. It relies on `Write` giving a JSON object.
            const Json fields = Store<T>::Write(value);
            std::string text;
            for (const auto& [name, field] : fields.AsObject()) {
                text += text.empty() ? "" : ", ";
                // Narrowed back to `float`, since 0.1f as a double is 0.10000000149011612. Other
                // fields, such as the `center` of `Bounds`, appear as JSON.
                text += field.IsNumber() ? ToText(float(field.AsNumber())) : field.Dump();
            }
            return "(" + text + ")";
        }>("__tostring");
}

template <class T>
TypeBuilder<T>& DescribeArithmetic(TypeBuilder<T>& type) {
    // `__mul` is described twice because Lua passes the operands in written order: in `2 * v` the
    // number has no metamethod, so that of `v` is called with the number first.
    return DescribeValue(type)
        .template Method<[](T a, T b) { return a + b; }>("__add")
        .template Method<[](T a, T b) { return a - b; }>("__sub")
        .template Method<[](T a, float k) { return a * k; }>("__mul")
        .template Method<[](float k, T a) { return a * k; }>("__mul")
        .template Method<[](T a, float k) { return a / k; }>("__div")
        .template Function<&T::Lerp>("Lerp(from, to, t)");
}

template <class V>
TypeBuilder<V>& DescribeVector(TypeBuilder<V>& type) {
    // Two vectors have no `__mul`, so their products go by name, `Dot` and `Scale`. Only `x` and
    // `y` are declared here; the larger vectors add `z` and `w` afterwards.
    return DescribeArithmetic(type)
        .template StoredField<&V::x>("x")
        .template StoredField<&V::y>("y")
        .template Method<[](V v) { return -v; }>("__unm")
        .template Property<&V::Zero>("zero")
        .template Property<&V::One>("one")
        .template Property<&V::Length>("length")
        .template Property<&V::LengthSquared>("lengthSquared")
        .template Property<&V::Normalized>("normalized")
        .template Function<&V::Dot>("Dot(a, b)")
        .template Function<&V::Scale>("Scale(a, b)");
}

template <class V>
TypeBuilder<V>& DescribeDirection(TypeBuilder<V>& type) {
    // `V` needs all of these members. `Vector4` is described with `DescribeVector` alone and gets
    // no directions, angles or distances.
    return DescribeVector(type)
        .template Property<&V::Right>("right")
        .template Property<&V::Left>("left")
        .template Property<&V::Up>("up")
        .template Property<&V::Down>("down")
        .template Function<&V::Distance>("Distance(a, b)")
        .template Function<&V::Angle>("Angle(from, to)")
        .template Function<&V::ClampLength>("ClampLength(value, maxLength)")
        .template Function<&V::MoveTowards>("MoveTowards(current, target, maxDelta)");
}

void DescribeVector2(TypeBuilder<Vector2>& type) {
    // The values after the parameter names are defaults for the last parameters, so `Vector2(5)`
    // is (5, 0).
    DescribeDirection(type)
        .Constructor<float, float>("x, y", 0, 0)
        .Function<&Vector2::SignedAngle>("SignedAngle(from, to)");
}

void DescribeVector3(TypeBuilder<Vector3>& type) {
    DescribeDirection(type)
        .StoredField<&Vector3::z>("z")
        .Constructor<float, float, float>("x, y, z", 0, 0, 0)
        .Property<&Vector3::Forward>("forward")
        .Property<&Vector3::Back>("back")
        .Property<&Vector3::XY>("xy")
        .Function<&Vector3::Cross>("Cross(a, b)")
        .Function<&Vector3::SignedAngle>("SignedAngle(from, to, axis)")
        .Function<&Vector3::ProjectOnPlane>("ProjectOnPlane(value, normal)");
}

void DescribeVector4(TypeBuilder<Vector4>& type) {
    DescribeVector(type)
        .StoredField<&Vector4::z>("z")
        .StoredField<&Vector4::w>("w")
        .Constructor<float, float, float, float>("x, y, z, w", 0, 0, 0, 0);
}

/// Three numbers are Euler angles.
bool ReadEulerAngles(Quaternion& rotation, const Json& json) {
    if (!json.IsArray() || json.AsArray().size() != 3) return false;
    Vector3 angles;
    Store<Vector3>::Read(angles, json, {.strict = true});
    // Assigned last, so `rotation` keeps its value if reading the angles throws. [0, 90, 0]
    // becomes `Euler({0, 90, 0})`.
    rotation = Quaternion::Euler(angles);
    return true;
}

void DescribeQuaternion(TypeBuilder<Quaternion>& type) {
    // Without arguments the constructor gives the identity, (0, 0, 0, 1). Multiplying by a
    // `Vector3` works only with the quaternion on the left: for `v * q` Lua picks the `__mul` of
    // `v`, which takes nothing but numbers.
    DescribeValue(type)
        .Constructor<float, float, float, float>("x, y, z, w", 0, 0, 0, 1)
        .StoredField<&Quaternion::x>("x")
        .StoredField<&Quaternion::y>("y")
        .StoredField<&Quaternion::z>("z")
        .StoredField<&Quaternion::w>("w")
        .ShortForm<ReadEulerAngles>()
        .Method<[](Quaternion a, Quaternion b) { return a * b; }>("__mul")
        .Method<[](Quaternion a, Vector3 v) { return a * v; }>("__mul")
        .Property<&Quaternion::Identity>("identity")
        .Property<&Quaternion::ToEuler>("eulerAngles")
        .Property<&Quaternion::Inverse>("inverse")
        .Function<&Quaternion::Euler>("Euler(angles)")
        .Function<[](float x, float y, float z) { return Quaternion::Euler({x, y, z}); }>(
            "Euler(x, y, z)")
        .Function<&Quaternion::AngleAxis>("AngleAxis(angle, axis)")
        .Function<&Quaternion::LookRotation>("LookRotation(forward, up)", Vector3::Up())
        .Function<&Quaternion::FromTo>("FromTo(from, to)")
        .Function<&Quaternion::Angle>("Angle(a, b)")
        .Function<&Quaternion::Slerp>("Slerp(from, to, t)")
        .Function<&Quaternion::RotateTowards>("RotateTowards(from, to, maxAngle)");
}

/// "#RRGGBB", "#RRGGBBAA" or a name. Three numbers are an opaque colour.
bool ReadColor(Color& color, const Json& json) {
    constexpr size_t kOpaque = 3;
    // [1, 0.5, 0] is read as [1, 0.5, 0, 1]. An array of four fails this test and the one for
    // text, so it is left to the ordinary reading.
    if (json.IsArray() && json.AsArray().size() == kOpaque) {
        Json::Array values = json.AsArray();
        values.emplace_back(1);
        Store<Color>::Read(color, Json(std::move(values)), {.strict = true});
        return true;
    }
    if (!json.IsText()) return false;
    const std::optional<Color> parsed = Color::Parse(json.AsText());
    // Text can only be meant as a colour, so a bad one is an error and not a false, and the
    // message quotes it.
    if (!parsed) throw std::runtime_error(json.Dump() + " is not a colour");
    color = *parsed;
    return true;
}

void DescribeColor(TypeBuilder<Color>& type) {
    // Only `a` has a default, so `Color(1, 0, 0)` is opaque red. `Parse` returns an optional, so a
    // script gets nil for text that is no colour, where `ReadColor` throws. Two colours do have a
    // `__mul`, which vectors lack.
    DescribeArithmetic(type)
        .Constructor<float, float, float, float>("r, g, b, a", 1)
        .StoredField<&Color::r>("r")
        .StoredField<&Color::g>("g")
        .StoredField<&Color::b>("b")
        .StoredField<&Color::a>("a")
        .ShortForm<ReadColor>()
        .Method<[](Color a, Color b) { return a * b; }>("__mul")
        .Property<&Color::Clear>("clear")
        .Property<&Color::White>("white")
        .Property<&Color::Black>("black")
        .Property<&Color::Gray>("gray")
        .Property<&Color::Red>("red")
        .Property<&Color::Green>("green")
        .Property<&Color::Blue>("blue")
        .Property<&Color::Yellow>("yellow")
        .Function<&Color::Parse>("Parse(text)")
        .Method<&Color::ToHex>("ToHex")
        .Method<&Color::WithAlpha>("WithAlpha(alpha)");
}

void DescribeRect(TypeBuilder<Rect>& type) {
    DescribeValue(type)
        .Constructor<float, float, float, float>("x, y, width, height", 0, 0, 0, 0)
        .StoredField<&Rect::x>("x")
        .StoredField<&Rect::y>("y")
        .StoredField<&Rect::width>("width")
        .StoredField<&Rect::height>("height")
        .Property<&Rect::Min>("min")
        .Property<&Rect::Max>("max")
        .Property<&Rect::Size>("size")
        .Property<&Rect::Center>("center")
        .Method<&Rect::Contains>("Contains(point)")
        .Method<&Rect::Overlaps>("Overlaps(other)");
}

void DescribeBounds(TypeBuilder<Bounds>& type) {
    // Scripts construct it from a size, while storage keeps `extents`; `size` is a property and is
    // not stored.
    DescribeValue(type)
        .Constructor<Vector3, Vector3>("center, size")
        .StoredField<&Bounds::center>("center")
        .StoredField<&Bounds::extents>("extents")
        .Property<&Bounds::Min>("min")
        .Property<&Bounds::Max>("max")
        .Property<&Bounds::Size>("size")
        .Method<&Bounds::Contains>("Contains(point)")
        .Method<&Bounds::Intersects>("Intersects(other)");
}

void DescribeMatrix4(TypeBuilder<Matrix4>& type) {
    // Declares no stored fields for `DescribeValue` to list, so `__eq` is given by itself and no
    // `__tostring` is described.
    type.Constructor<>()
        .Method<[](const Matrix4& a, const Matrix4& b) { return a == b; }>("__eq")
        .Method<[](const Matrix4& a, const Matrix4& b) { return a * b; }>("__mul")
        .Function<&Matrix4::Trs>("Trs(position, rotation, scale)")
        .Property<&Matrix4::Inverse>("inverse")
        .Method<&Matrix4::TransformPoint>("TransformPoint(point)")
        .Method<&Matrix4::TransformVector>("TransformVector(vector)")
        .Method<&Matrix4::ProjectPoint>("ProjectPoint(point)");
}

void DescribeRay(TypeBuilder<Ray>& type) {
    type.Constructor<Vector3, Vector3>("origin, direction")
        .Property<&Ray::origin>("origin")
        .Property<&Ray::direction>("direction")
        .Method<&Ray::GetPoint>("GetPoint(distance)");
}

void DescribeCurveKey(TypeBuilder<CurveKey>& type) {
    // The two defaults belong to the tangents, so `CurveKey(1, 5)` is a flat key of value 5 at
    // time 1.
    DescribeValue(type)
        .Constructor<float, float, float, float>("time, value, inTangent, outTangent", 0, 0)
        .StoredField<&CurveKey::time>("time")
        .StoredField<&CurveKey::value>("value")
        .StoredField<&CurveKey::inTangent>("inTangent")
        .StoredField<&CurveKey::outTangent>("outTangent");
}

/// A curve is stored as the list of its keys.
bool ReadCurve(Curve& curve, const Json& json) {
    std::vector<CurveKey> keys;
    // Reads into a local list, so the curve keeps its keys if reading throws. The kind of JSON is
    // not tested first, and this function never returns false.
    Store<decltype(keys)>::Read(keys, json, {.strict = true});
    curve.SetKeys(keys);
    return true;
}

void DescribeCurve(TypeBuilder<Curve>& type) {
    // The second constructor takes a Lua table of `CurveKey` values, converted by the `Marshal`
    // for `std::vector`.
    type.Constructor<>()
        .Constructor<const std::vector<CurveKey>&>("keys")
        .ShortForm<ReadCurve>()
        .Property<&Curve::GetKeys, &Curve::SetKeys>("keys")
        .Function<&Curve::Linear>("Linear(startTime, startValue, endTime, endValue)")
        .Function<&Curve::EaseInOut>("EaseInOut(startTime, startValue, endTime, endValue)")
        .Method<&Curve::AddKey>("AddKey(key)")
        .Method<&Curve::Evaluate>("Evaluate(time)");
}

}  // namespace

void RegisterMathTypes(TypeRegistry& types) {
    // When `BeginModule` returns false, none of the types below are added.
    if (!types.BeginModule("math")) return;
    types.Add<Vector2>("Engine.Vector2", DescribeVector2);
    types.Add<Vector3>("Engine.Vector3", DescribeVector3);
    types.Add<Vector4>("Engine.Vector4", DescribeVector4);
    types.Add<Quaternion>("Engine.Quaternion", DescribeQuaternion);
    types.Add<Matrix4>("Engine.Matrix4", DescribeMatrix4);
    types.Add<Color>("Engine.Color", DescribeColor);
    types.Add<Rect>("Engine.Rect", DescribeRect);
    types.Add<Bounds>("Engine.Bounds", DescribeBounds);
    types.Add<Ray>("Engine.Ray", DescribeRay);
    types.Add<CurveKey>("Engine.CurveKey", DescribeCurveKey);
    types.Add<Curve>("Engine.Curve", DescribeCurve);
}

}  // namespace engine
