/*
 * Evaluates the arithmetic in written layers, straight from the text and without building a tree.
 * Calculator eats `rest_` from the front: chain handles operators by precedence, operand the signs
 * and percentages, and plainOperand brackets, numbers and names. Variables hold text, which goes
 * through evaluate again when it is used. Whatever cannot be read ends in a PhraseError that
 * quotes the whole expression.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "pack/frame/Phrase.h"

namespace pack {
namespace {

// Angles are written in degrees, so sin(90) is 1.
constexpr double kDegree = std::numbers::pi / 180;

/// Integer mixing, so that a scattered picture comes out the same on every machine.
double scatter(double seed) {
    // Seeds count in thousandths: 1.0001 and 1.0002 both become 1000 and give the same result.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 24 bits divided by 2 to the 24th give a value from 0 up to but not including 1,
    // which a double holds exactly.
    return std::ldexp(static_cast<double>(bits >> 40), -24);
}

// A function of one argument gets 0 as its second and ignores it. "mod" takes the sign of its
// divisor: mod(-1,4) is 3, so it suits positions that wrap round.
struct Function {
    std::string_view name;
    bool takesTwo;
    double (*apply)(double, double);
};

constexpr Function kFunctions[] = {
    {"sin", false, [](double x, double) { return std::sin(x * kDegree); }},
    {"cos", false, [](double x, double) { return std::cos(x * kDegree); }},
    {"abs", false, [](double x, double) { return std::abs(x); }},
    {"floor", false, [](double x, double) { return std::floor(x); }},
    {"sqrt", false, [](double x, double) { return std::sqrt(x); }},
    {"rand", false, [](double x, double) { return scatter(x); }},
    {"min", true, [](double x, double y) { return std::min(x, y); }},
    {"max", true, [](double x, double y) { return std::max(x, y); }},
    {"mod", true, [](double x, double y) { return x - y * std::floor(x / y); }},
};

// A higher precedence binds tighter. Comparisons and logic give 1 or 0, so they can be used as
// factors.
struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// Two-letter signs come before their one-letter prefixes.
constexpr Operator kOperators[] = {
    {"|", 1, [](double x, double y) -> double { return x != 0 || y != 0; }},
    {"&", 2, [](double x, double y) -> double { return x != 0 && y != 0; }},
    {"==", 3, [](double x, double y) -> double { return x == y; }},
    {"!=", 3, [](double x, double y) -> double { return x != y; }},
    {"<=", 3, [](double x, double y) -> double { return x <= y; }},
    {">=", 3, [](double x, double y) -> double { return x >= y; }},
    {"<", 3, [](double x, double y) -> double { return x < y; }},
    {">", 3, [](double x, double y) -> double { return x > y; }},
    {"+", 4, [](double x, double y) { return x + y; }},
    {"-", 4, [](double x, double y) { return x - y; }},
    {"*", 5, [](double x, double y) { return x * y; }},
    {"/", 5, [](double x, double y) { return x / y; }},
};

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, double whole)
        : text_(text), rest_(text), variables_(variables), whole_(whole) {}

    double result() {
        const double value = chain(0);
        // Spaces are not skipped anywhere, so "1 + 2" stops after the 1 and fails here.
        if (!rest_.empty()) fail("is not a number");
        // Catches division by zero and the root of a negative number, which run through the steps
        // before as infinity or NaN.
        if (!std::isfinite(value)) fail("has no finite value");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw PhraseError("\"" + std::string(text_) + "\" " + reason);
    }

    bool accept(std::string_view sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) fail("lacks a \"" + std::string(sign) + "\"");
    }

    const Operator* acceptOperatorAbove(int precedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence > precedence && accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    // The right side takes only operators that bind tighter than the one before it. That makes
    // 2+3*4 equal 14, and 10-4-3 equal 3, because the second minus is left to the outer loop. Both
    // sides of "&" and "|" are always worked out.
    double chain(int precedence) {
        double value = operand();
        while (const Operator* next = acceptOperatorAbove(precedence)) {
            value = next->apply(value, chain(next->precedence));
        }
        return value;
    }

    double operand() {
        if (accept("-")) return -operand();
        const double value = plainOperand();
        // The percent sign belongs to the operand before it: with a whole of 200, 50%-10 is 90 and
        // (20+30)% is 100.
        return accept("%") ? value * whole_ / 100 : value;
    }

    double plainOperand() {
        if (accept("(")) {
            const double value = chain(0);
            expect(")");
            return value;
        }
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) return named();
        double value = 0;
        // The fixed format reads no exponent, so "1e3" stops after the 1 and is refused in
        // result().
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value, std::chars_format::fixed);
        if (error != std::errc{}) fail("is not a number");
        rest_ = {end, rest_.end()};
        return value;
    }

    double named() {
        std::size_t length = 0;
        while (length < rest_.size() &&
               (std::isalnum(static_cast<unsigned char>(rest_[length])) || rest_[length] == '_')) {
            ++length;
        }
        const std::string name(rest_.substr(0, length));
        rest_.remove_prefix(length);
        if (accept("(")) return call(name);
        const auto found = variables_.find(name);
        if (found == variables_.end()) fail("uses the unknown variable \"" + name + "\"");
        // The value is worked out on its own, as if in brackets: with a holding 1+2, a*2 is 6. It
        // sees no variables, so values cannot refer to each other in a circle.
        return evaluate(found->second, {}, whole_);
    }

    double call(const std::string& name) {
        for (const Function& function : kFunctions) {
            if (function.name != name) continue;
            const double first = chain(0);
            if (function.takesTwo) expect(",");
            const double second = function.takesTwo ? chain(0) : 0;
            expect(")");
            return function.apply(first, second);
        }
        fail("uses the unknown function \"" + name + "\"");
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    double whole_;
};

}  // namespace

double evaluate(std::string_view expression, const Variables& variables, double whole) {
    return Calculator(expression, variables, whole).result();
}

}  // namespace pack
