/*
 * Works out the expressions in asset texts against a chain of variable scopes. Substitute finds
 * each pair of braces, looks the inside up as a variable and, failing that, runs an Expression
 * over it. The parser eats its source from the front, and each precedence level calls the next
 * tighter one, from Choice down to Atom. Errors are thrown as AssetError at the place of the text
 * that holds the expression.
 */
#include "engine/assets/Scope.h"

#include <cmath>
#include <optional>

#include "base/Format.h"
#include "base/Math.h"

namespace {

// Booleans do not count as numbers here, which matters to Add and AreEqual; Number converts them
// itself.
std::optional<double> NumberIn(const Data& value) {
    if (value.IsNumber()) return value.AsNumber();
    return value.IsText() ? TryNumber(value.AsText()) : std::nullopt;
}

// Evaluates while it parses, one function for each level of precedence.
class Expression {
public:
    Expression(std::string_view source, const Scope& scope, Where where)
        : source(source), rest(source), scope(scope), where(where) {}

    Data Evaluate() {
        Data value = Choice();
        // Whatever the grammar could not use is still in rest, so "1 2" is an error and not 1.
        if (!Trimmed(rest).empty()) Fail("expected an operator");
        return value;
    }

private:
    // Both branches are always parsed, since the text after the choice can only be reached by
    // reading through them. Only the taken one is evaluated in earnest. Choices chain to the
    // right: a ? b : c ? d : e tests c only as part of the second branch.
    Data Choice() {
        Data condition = Either();
        if (!Take("?")) return condition;
        const bool isTrue = Scope::IsTrue(condition);
        Data first = Branch(isTrue);
        Need(":");
        Data second = Branch(!isTrue);
        return isTrue ? first : second;
    }

    Data Branch(bool isTaken) {
        // A choice inside a skipped branch stays skipped even where its own condition holds, hence
        // the "or" with the old state.
        const bool wasSkipping = std::exchange(isSkipping, isSkipping || !isTaken);
        Data value = Choice();
        isSkipping = wasSkipping;
        return value;
    }

    // The new operand is called on the left of || so that its text is consumed even when the value
    // so far is true; the other way round, short-circuiting would leave it unread. Both does the
    // same with &&. Each operand is therefore evaluated, and an error in it is thrown whatever the
    // result.
    Data Either() {
        Data value = Both();
        while (Take("or ")) value = Scope::IsTrue(Both()) || Scope::IsTrue(value);
        return value;
    }

    Data Both() {
        Data value = Comparison();
        while (Take("and ")) value = Scope::IsTrue(Comparison()) && Scope::IsTrue(value);
        return value;
    }

    Data Comparison() {
        Data left = Sum();
        if (Take("==")) return AreEqual(left, Sum());
        if (Take("!=")) return !AreEqual(left, Sum());
        // The two-character operators are tried first, or "<" would match the start of "<=" and
        // leave the "=" behind. Only one comparison is read, so in 1 < 2 < 3 the second "<" is
        // left over and Evaluate refuses it.
        if (Take("<=")) return Number(left) <= Number(Sum());
        if (Take(">=")) return Number(left) >= Number(Sum());
        if (Take("<")) return Number(left) < Number(Sum());
        if (Take(">")) return Number(left) > Number(Sum());
        return left;
    }

    // Looping, not recursing, makes equal operators group from the left: 10 - 2 - 3 is 5. In 2 + 3
    // * 4 Product takes the whole of 3 * 4 before the sum is made, which gives 14.
    Data Sum() {
        for (Data value = Product();;) {
            if (Take("+"))
                value = Add(value, Product());
            else if (Take("-"))
                value = Number(value) - Number(Product());
            else
                return value;
        }
    }

    Data Product() {
        for (Data value = Signed();;) {
            if (Take("*"))
                value = Number(value) * Number(Signed());
            else if (Take("/"))
                value = Number(value) / Number(Signed());
            else if (Take("%"))
                value = std::fmod(Number(value), Number(Signed()));
            else
                return value;
        }
    }

    // The signs wrap the whole chain of indexes and members, so -a[0] negates the item. Name
    // accepts digits, so list.0 reads the same item as list[0].
    Data Signed() {
        if (Take("-")) return -Number(Signed());
        if (Take("!")) return !Scope::IsTrue(Signed());
        for (Data value = Atom();;) {
            if (Take("[")) {
                value = Item(value, Choice());
                Need("]");
            } else if (Take(".")) {
                value = Item(value, Name());
            } else {
                return value;
            }
        }
    }

    Data Atom() {
        if (Take("(")) {
            Data value = Choice();
            Need(")");
            return value;
        }
        if (Take("[")) return Items("]");
        if (Take("'")) {
            // Only Take skips spaces, so those just inside the quotes are kept.
            std::string text = TakeWhile([](char letter) { return letter != '\''; });
            Need("'");
            return text;
        }
        if (!rest.empty() && std::isdigit(rest[0]))
            return Number(TakeWhile([](char letter) { return std::isdigit(letter) || letter == '.'; }));
        const std::string name = Name();
        if (Take("(")) return Call(name, Items(")").Items());
        // Variables come before the words true and false, so a variable of either name hides the
        // word. An unknown name is an error even in a skipped branch.
        if (const Data* value = scope.Find(name)) return *value;
        if (name == "true" || name == "false") return name == "true";
        Fail(fmt::format("\"{}\" is not defined", name));
    }

    // Reads at least one value before it looks for the closing token, so Call can rely on
    // arguments[0].
    Data Items(std::string_view closing) {
        Data items(Data::Kind::List, where);
        do items.Append(Choice().At(where));
        while (Take(","));
        Need(closing);
        return items;
    }

    Data Call(const std::string& name, const List<Data>& arguments) const {
        // Handled before the rest because its argument may be a list, which Number would refuse.
        if (name == "count") return arguments[0].AsList().Count();
        const double first = Number(arguments[0]);
        if (name == "floor") return std::floor(first);
        if (name == "ceil") return std::ceil(first);
        if (name == "round") return std::round(first);
        if (name == "abs") return std::abs(first);
        if (name == "sqrt") return std::sqrt(first);
        // Angles are in degrees: sin(90) is 1.
        if (name == "sin") return std::sin(glm::radians(first));
        if (name == "cos") return std::cos(glm::radians(first));
        if (arguments.Count() == 2) {
            const double second = Number(arguments[1]);
            if (name == "min") return std::min(first, second);
            if (name == "max") return std::max(first, second);
            if (name == "pow") return std::pow(first, second);
        }
        Fail(fmt::format("there is no function {} of {} values", name, arguments.Count()));
    }

    // A missing member of a map is nothing, not an error, so it can be tested in a choice, whereas
    // an index outside a list throws. A text is indexed by its words, and a fractional index is
    // cut to a whole one.
    Data Item(const Data& container, const Data& key) const {
        if (isSkipping) return 0;
        if (container.IsMap()) {
            const Data* member = container.Find(key.AsText());
            return member ? *member : Data();
        }
        const List<Data> items = container.AsList();
        const auto index = static_cast<int>(Number(key));
        if (!items.HasIndex(index)) Fail(fmt::format("index {} is outside a list of {}", index, items.Count()));
        return items[index];
    }

    // Adds when both sides read as numbers and joins texts otherwise: '2' + 3 is 5, 'x' + 'y' is
    // "xy".
    Data Add(const Data& left, const Data& right) const {
        if (isSkipping || (NumberIn(left) && NumberIn(right))) return Number(left) + Number(right);
        return left.AsText() + right.AsText();
    }

    // Nothing equals only nothing. A numeric left side compares by value, so '1.0' == 1 holds, and
    // a right side that is no number is then unequal.
    static bool AreEqual(const Data& left, const Data& right) {
        if (left.IsNull() || right.IsNull()) return left.IsNull() == right.IsNull();
        return NumberIn(left) ? NumberIn(left) == NumberIn(right) : left.AsText() == right.AsText();
    }

    // True counts as 1 and false as 0, so a comparison can be a factor in a product. In a skipped
    // branch an unfit value becomes 0.
    double Number(const Data& value) const {
        if (value.IsBool()) return value.AsBool();
        const auto number = NumberIn(value);
        if (!number && !isSkipping) Fail("expected a number");
        return number.value_or(0);
    }

    std::string Name() {
        std::string name = TakeWhile([](char letter) { return std::isalnum(letter) || letter == '_'; });
        if (name.empty()) Fail("expected a value");
        return name;
    }

    std::string TakeWhile(auto belongs) {
        std::string taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // Moves past the token only if it comes next. Spaces before it are dropped either way, and
    // Atom relies on that when it looks at rest[0].
    bool Take(std::string_view token) {
        rest = Trimmed(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Need(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("expected {}", token));
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw AssetError(where, fmt::format("in {{{}}}: {}", source, message));
    }

    std::string_view source;
    std::string_view rest;
    const Scope& scope;
    Where where;
    bool isSkipping = false;  // inside the branch of a choice that is not taken, where values need not fit
};

// Tells {0} and {0:...} from expressions by a whole number before any colon.
bool IsPlaceholder(std::string_view inside) {
    return TryInt(inside.substr(0, inside.find(':'))).has_value();
}

}  // namespace

// The innermost scope wins. Outer scopes are held by pointer and must outlive this one.
const Data* Scope::Find(std::string_view name) const {
    if (const Data* value = variables.Find(name)) return value;
    return outer ? outer->Find(name) : nullptr;
}

// Only a text is worked on; a list or a map comes back unchanged, and its items are not visited.
Data Scope::Substitute(const Data& value) const {
    if (!value.IsText()) return value;
    const std::string text = value.AsText();
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) value.Expected("a closing }");
        const std::string_view inside = std::string_view(text).substr(open + 1, close - open - 1);
        // Leaves done where it is, so the placeholder is copied with the plain text around it.
        if (IsPlaceholder(inside)) continue;

        const Data* variable = Find(inside);  // first, since a name may hold a hyphen
        Data evaluated = variable ? *variable : Expression(inside, *this, value.where).Evaluate();
        // A variable keeps the place where it was written; a computed value has none and takes
        // that of the text.
        if (!evaluated.where.file) evaluated.where = value.where;
        // The braces span the whole text, so the value keeps its kind: "{n}" can be a number or a
        // list, while "{n} left" is always a text.
        if (inside.size() + 2 == text.size()) return evaluated;
        result += text.substr(done, open - done) + evaluated.AsText();
        done = close + 1;
    }
    return Data(result + text.substr(done)).At(value.where);
}

// Single values are judged by their text, so "false" from an XML attribute is as false as a JSON
// false. A map is true even when empty.
bool Scope::IsTrue(const Data& value) {
    if (value.IsNull() || value.IsMap()) return value.IsMap();
    if (value.IsList()) return !value.Items().empty();
    const std::string text = value.AsText();
    return !text.empty() && text != "false" && text != "0";
}
