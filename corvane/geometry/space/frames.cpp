// Direction-cosine matrices of turned axes and of straight members.
#include <corvane/geometry/space/frames.h>

#include <corvane/geometry/detail/space_vector.h>

using namespace Corvane::Figures;

namespace {

// A frame held as three rows, global by default. For perpendicular unit axes the transpose is also
// the inverse, which is how one frame serves both directions of conversion.
template <std::floating_point Real>
struct Axes {
    Vector<Real> x{1, 0, 0};
    Vector<Real> y{0, 1, 0};
    Vector<Real> z{0, 0, 1};

    Axes Transposed() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }
};

template <std::floating_point Target, std::floating_point Real>
int StoreRows(const Axes<Real>& axes, Target* lambda) {
    if (!Corvane::AllGiven(lambda)) return 0;
    Store(axes.x, lambda);
    Store(axes.y, lambda + 3);
    Store(axes.z, lambda + 6);
    return 1;
}

// Turns two axes of a frame about the third, the first towards the second.
template <std::floating_point Real>
void TurnPair(Vector<Real>& first, Vector<Real>& second, Real angle) {
    const Real cosine = Cos(angle), sine = Sin(angle);
    // The new first axis is held aside because the second still needs the old one. A quarter turn
    // puts first where second was, and second opposite the old first.
    const Vector<Real> turned = first * cosine + second * sine;
    second = second * cosine - first * sine;
    first = turned;
}

template <std::floating_point Real>
Real AngleBetween(Vector<Real> a, Vector<Real> b) {
    // Rounding can put the cosine of parallel vectors just beyond 1.
    return static_cast<Real>(std::acos(std::clamp<double>(CosineBetween(a, b), -1, 1)));
}

template <std::floating_point Real>
int StoreEulerAngles(const Real* xAxis, const Real* zAxis, Real& first, Real& second, Real& third) {
    if (!Corvane::AllGiven(xAxis, zAxis)) return 0;
    const Axes<Real> global;
    // The line of nodes is at a right angle to both z axes. A zAxis of (0, 1, 0) gives (1, 0, 0),
    // so first is 0 and third pi/2.
    const Vector<Real> nodes = Cross(VectorAt(zAxis), global.z);
    // The inputs are read again after first and second are written, so the outputs must not lie
    // inside the input arrays.
    first = AngleBetween(global.x, nodes);
    second = AngleBetween(nodes, VectorAt(xAxis));
    third = AngleBetween(global.z, VectorAt(zAxis));
    return 1;
}

template <std::floating_point Real>
Axes<Real> TurnedAxes(Real aboutZ, Real aboutX, Real aboutY) {
    Axes<Real> axes;
    // Each turn works on axes already moved by the one before, so the order matters. The pairs
    // follow the cycle x, y, z, which makes a positive angle turn counter-clockwise about the
    // third axis.
    TurnPair(axes.x, axes.y, aboutZ);
    TurnPair(axes.y, axes.z, aboutX);
    TurnPair(axes.z, axes.x, aboutY);
    return axes;
}

// A member's axes at a section angle of 0.
Axes<double> UprightAxes(Vector<double> member) {
    constexpr double verticalSine = Corvane::Radians(1);
    const double length = Length(member), planLength = Length(member.Plan());
    // The sine of the lean decides: a member 10 long counts as vertical up to a plan length of
    // about 0.17. A member of no length also fails this test and so avoids both divisions.
    if (planLength > length * verticalSine) {
        // across is the plan direction turned left by a quarter. For (3, 0, 4), along is (0.6, 0,
        // 0.8), across (0, 1, 0) and the third axis (-0.8, 0, 0.6). Its z is planLength / length,
        // hence always upwards.
        const Vector<double> along = member / length, across{-member.y / planLength, member.x / planLength, 0};
        return {along, across, Cross(along, across)};
    }
    // Local x is set exactly vertical even if the member leans a little. The sign in the third
    // axis keeps the frame right-handed for a member that runs down.
    const double up = member.z > 0 ? 1 : -1;
    return {{0, 0, up}, {1, 0, 0}, {0, up, 0}};
}

template <std::floating_point Real>
int StoreMemberMatrix(const Real* xs, const Real* ys, const Real* zs, double sectionAngle, Real* lambda) {
    if (!Corvane::AllGiven(xs, ys, zs)) return 0;
    Axes<double> axes = UprightAxes(Vector<double>{xs[1], ys[1], zs[1]} - Vector<double>{xs[0], ys[0], zs[0]});
    // Turns z towards y, the opposite sense to the turn about x in TurnedAxes: at a quarter turn z
    // takes the old y, and y the reverse of the old z.
    TurnPair(axes.z, axes.y, sectionAngle);
    // The rows hold the member's axes in global terms; transposing makes them columns, which take
    // local to global.
    return StoreRows(axes.Transposed(), lambda);
}

template <std::floating_point Real>
int ToGlobal(const Real* origin, const Real* lambda, Real* point) {
    if (!Corvane::AllGiven(origin, lambda, point)) return 0;
    const auto rowTimesPoint = [&](int row) { return Dot(VectorAt(lambda + 3 * row), VectorAt(point)); };
    // All three products are formed before Store overwrites point. Written one at a time, the new
    // x would enter the second row.
    Store(Vector<Real>{rowTimesPoint(0), rowTimesPoint(1), rowTimesPoint(2)} + VectorAt(origin), point);
    return 1;
}

}  // namespace

int get_euler_angle(const float* xAxis, const float*, const float* zAxis, float& first, float& second, float& third) {
    return StoreEulerAngles(xAxis, zAxis, first, second, third);
}

int get_euler_angle(const double* xAxis, const double*, const double* zAxis, double& first, double& second,
                    double& third) {
    return StoreEulerAngles(xAxis, zAxis, first, second, third);
}

int form_vecter_lamda(const float* xAxis, const float* yAxis, const float* zAxis, float* lambda) {
    // The axes are read before StoreRows runs, so they need their own null test; StoreRows tests
    // only lambda. Because they are copied first, lambda may overlap them.
    if (!Corvane::AllGiven(xAxis, yAxis, zAxis)) return 0;
    return StoreRows(Axes<float>{VectorAt(xAxis), VectorAt(yAxis), VectorAt(zAxis)}, lambda);
}

int form_vecter_lamda(const double* xAxis, const double* yAxis, const double* zAxis, double* lambda) {
    if (!Corvane::AllGiven(xAxis, yAxis, zAxis)) return 0;
    return StoreRows(Axes<double>{VectorAt(xAxis), VectorAt(yAxis), VectorAt(zAxis)}, lambda);
}

int form_euler_lamda(float aboutZ, float aboutX, float aboutY, float* lambda) {
    return StoreRows(TurnedAxes(aboutZ, aboutX, aboutY), lambda);
}

int form_euler_lamda(double aboutZ, double aboutX, double aboutY, double* lambda) {
    return StoreRows(TurnedAxes(aboutZ, aboutX, aboutY), lambda);
}

// The float form also computes in double, and rounds only when the nine numbers are stored.
int form_zhigan_lamda(const float* xs, const float* ys, const float* zs, float sectionAngle, float* lambda) {
    return StoreMemberMatrix(xs, ys, zs, sectionAngle, lambda);
}

int form_zhigan_lamda(const double* xs, const double* ys, const double* zs, double sectionAngle, double* lambda) {
    return StoreMemberMatrix(xs, ys, zs, sectionAngle, lambda);
}

int xyz_to_XYZ(const float* origin, const float* lambda, float* point) {
    return ToGlobal(origin, lambda, point);
}

int xyz_to_XYZ(const double* origin, const double* lambda, double* point) {
    return ToGlobal(origin, lambda, point);
}
