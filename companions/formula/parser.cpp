// Reads the formula notation by recursive descent, and sets each piece as it is read.
#include <companions/formula/parser.h>
#include <companions/formula/symbols.h>

#include <algorithm>

namespace Corvane::Companion {
namespace {

// Turns a formula into a box in a single pass over m_rest, without going back. Row joins pieces
// and spaces them by role; Scripted reads a piece with its index and exponent; Piece and Command
// return to Row or Piece for nested content. Styles go down by value and boxes come back up. A
// SyntaxError at any depth ends the parse, and Typeset then sets the whole text plainly.
constexpr int DeepestNesting = 40;
constexpr double ScriptSize = 0.7, RelationSpace = 0.25, OperatorSpace = 0.18, ThinSpace = 0.15;
constexpr std::wstring_view Relations = L"=<>≤≥≠≈→", Operators = L"+-×÷±·", Openers = L"([{,;";

struct SyntaxError {};

struct Style {
    int size;
    int depth = 0;
    int scriptLevel = 0;
    bool upright = false;

    Style Nested() const {
        // Piece passes through here on each level, which bounds the recursion: a letter inside 39
        // braces still parses, inside 40 it doesn't.
        if (depth == DeepestNesting) throw SyntaxError();
        return {size, depth + 1, scriptLevel, upright};
    }

    /// Scripts of scripts shrink once more, and then stay legible.
    Style Script() const { return {scriptLevel < 2 ? Em(size, ScriptSize) : size, depth, scriptLevel + 1, upright}; }
    // Scripts are set tight, with no space between their pieces. The box has a width but no
    // height, so it never makes a row taller.
    Box Space(double share) const { return {scriptLevel == 0 ? Em(size, share) : 0, 0, 0, {}, {}}; }
};

/// What decides the space around a piece.
enum class Role { Operand, Opener, Operator, Relation, Function };

struct Atom {
    Box box;
    Role role = Role::Operand;
};

bool IsAmong(std::wstring_view characters, wchar_t character) {
    return characters.find(character) != characters.npos;
}

bool IsLetter(wchar_t character) {
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z');
}

Atom Character(wchar_t character, const Style& style) {
    const bool variable = IsLetter(character) || (character >= L'α' && character <= L'ω');
    Box box = character == L'-' ? Minus(style.size) : Text({character}, style.size, variable && !style.upright);
    if (character == L',') box.Append(style.Space(ThinSpace));
    if (IsAmong(Relations, character)) return {box, Role::Relation};
    if (IsAmong(Operators, character)) return {box, Role::Operator};
    // A comma or semicolon counts as an opener, so the minus in (a,-b) is a sign and gets no
    // operator space.
    return {box, IsAmong(Openers, character) ? Role::Opener : Role::Operand};
}

double SpaceBetween(Role left, Role right) {
    // Tested first, so a relation's wider space wins beside an operator or a function.
    if (left == Role::Relation || right == Role::Relation) return RelationSpace;
    if (left == Role::Operator || right == Role::Operator) return OperatorSpace;
    // A function stands apart from its neighbours, as in 2 sin x, but not from an opener on either
    // side: sin(x) and (sin x) stay closed up.
    const bool besideFunction = left == Role::Function ? right != Role::Opener : right == Role::Function;
    return besideFunction && left != Role::Opener ? ThinSpace : 0;
}

class Parser {
public:
    // Only a view is kept, so the text must outlive the parser.
    explicit Parser(std::wstring_view text) : m_rest(text) {}

    /// Reads pieces up to and including the closing text; an empty one stands for the end of the formula.
    Box Row(const Style& style, std::wstring_view closing) {
        Box row;
        // Starting with Opener makes a leading minus a sign. When the text ends before the
        // closing, Accept keeps failing and the next Take throws, so an unclosed group is a syntax
        // error.
        for (Role previous = Role::Opener; closing.empty() ? !AtEnd() : !Accept(closing);) {
            Atom atom = Scripted(style);
            // An operator with no operand before it is a sign.
            if (atom.role == Role::Operator && previous != Role::Operand) atom.role = Role::Opener;
            // In a=-b the minus has become an opener: it gets the relation's space before it and
            // none after it.
            if (row.width > 0) row.Append(style.Space(SpaceBetween(previous, atom.role)));
            row.Append(atom.box);
            previous = atom.role;
        }
        return row;
    }

private:
    // Also drops leading blanks, so asking changes m_rest. Accept relies on this, and blanks
    // between pieces have no effect.
    bool AtEnd() {
        while (!m_rest.empty() && m_rest.front() <= L' ') m_rest.remove_prefix(1);
        return m_rest.empty();
    }

    bool Accept(std::wstring_view text) {
        if (AtEnd() || !m_rest.starts_with(text)) return false;
        m_rest.remove_prefix(text.size());
        return true;
    }

    std::wstring Take(size_t count) {
        if (count > m_rest.size()) throw SyntaxError();
        const std::wstring taken(m_rest.substr(0, count));
        m_rest.remove_prefix(count);
        return taken;
    }

    Atom Scripted(const Style& style) {
        Atom atom = Piece(style);
        std::optional<Box> index, exponent;
        for (;;) {
            // Index and exponent may come in either order, once each. A second ^ as in x^2^3 is
            // left for the next Piece, which rejects it.
            if (!index && Accept(L"_"))
                index = Piece(style.Script()).box;
            else if (!exponent && Accept(L"^"))
                exponent = Piece(style.Script()).box;
            else
                break;
        }
        if (index || exponent)
            atom.box = WithScripts(atom.box, index.value_or(Box()), exponent.value_or(Box()), style.size);
        // The role of the base is kept, so sin^2 is still spaced as a function.
        return atom;
    }

    Atom Piece(const Style& outer) {
        const Style style = outer.Nested();
        // A group is an operand whatever it holds, so {=} gets no relation space around it.
        if (Accept(L"{")) return {Row(style, L"}")};
        if (Accept(L"\\")) return Command(CommandName(), style);
        // Take skips no blanks itself; the failed Accept calls above have already done so.
        const wchar_t character = Take(1).front();
        if (IsAmong(L"}^_", character)) throw SyntaxError();
        return Character(character, style);
    }

    std::wstring CommandName() {
        // Takes all the letters, or one other character when there are none, so a backslash before
        // a comma names the comma. At the end of the text Take throws.
        return Take(std::max<size_t>(std::ranges::find_if_not(m_rest, IsLetter) - m_rest.begin(), 1));
    }

    Atom Command(const std::wstring& name, Style style) {
        if (const auto symbol = SymbolNamed(name)) return Character(*symbol, style);
        if (const auto share = SpaceNamed(name)) return {{Em(style.size, *share), 0, 0, {}, {}}};
        if (IsFunction(name)) return {Text(name, style.size), Role::Function};
        if (name == L"left") return {Fenced(style)};
        if (name == L"text") return {Text(Verbatim(), style.size)};
        if (name == L"frac") {
            // Read in a statement of its own, because C++ doesn't fix the order in which arguments
            // are evaluated, and the numerator comes first in the text.
            const Box numerator = Piece(style).box;
            return {Fraction(numerator, Piece(style).box, style.size)};
        }
        if (name == L"sqrt") {
            // At the size of an exponent: any smaller, and a preview on the screen loses it.
            const Box degree = Accept(L"[") ? Row(style.Script(), L"]") : Box();
            return {Root(Piece(style).box, degree, style.size)};
        }
        if (name != L"mathrm") throw SyntaxError();
        // Changes this call's copy, so the upright style ends with the piece.
        style.upright = true;
        return Piece(style);
    }

    std::wstring Verbatim() {
        if (!Accept(L"{")) throw SyntaxError();
        // Without a closing brace find gives npos, which is more than what is left, so Take
        // throws. Blanks inside the braces are kept.
        const std::wstring text = Take(m_rest.find(L'}'));
        Take(1);
        return text;
    }

    wchar_t FenceSign() {
        if (AtEnd() || !IsAmong(L"()[]|.", m_rest.front())) throw SyntaxError();
        return Take(1).front();
    }

    Box Fenced(const Style& style) {
        const wchar_t opening = FenceSign();
        // The content is read before either fence is drawn, because both take their height from
        // it. Row also consumes the closing command, which leaves the second sign next in the
        // text.
        const Box content = Row(style, L"\\right");
        Box box = Fence(opening, content, style.size);
        box.Append(content);
        box.Append(Fence(FenceSign(), content, style.size));
        return box;
    }

    std::wstring_view m_rest;
};

}  // namespace

Box Typeset(const std::wstring& formula, int size) {
    try {
        // The empty closing reads to the end of the text, so a stray closing brace is an error and
        // not an early stop. An empty formula gives a blank box.
        return Parser(formula).Row({size}, L"");
    } catch (const SyntaxError&) {
        return Text(formula, size);
    }
}

}  // namespace Corvane::Companion
