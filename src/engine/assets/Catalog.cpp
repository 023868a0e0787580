/*
 * Turns files of written entries into a flat list of named, finished ones. The Expander first
 * collects the entries and shared variables of all files, so an entry can extend one from another
 * file. Each entry then passes through ForEachCopy, which runs loops, merges bases, checks
 * conditions and expands members by calling itself, and hands each finished copy to a receiver.
 * The catalog's receiver names the copy from its pattern and stores it. An error is logged and
 * ends only the entry it arose in.
 */
#include "engine/assets/Catalog.h"

#include <functional>

#include "base/Log.h"
#include "engine/assets/Scope.h"

namespace {

constexpr int MaxDepth = 64;

// Objects merge member by member, a list under "+name" is added to the base's, and anything else replaces.
Data Merged(Data base, const Data& overrides) {
    if (!base.IsMap() || !overrides.IsMap()) return overrides;
    for (const auto& [key, value] : overrides.Members()) {
        // "+tags": ["c"] over "tags": ["a", "b"] gives a, b and c. Without inherited tags it
        // simply becomes "tags".
        const bool isAddition = key.starts_with('+');
        const std::string name = isAddition ? key.substr(1) : key;
        const Data* inherited = base.Find(name);
        if (inherited && isAddition) {
            Data joined = *inherited;
            for (const Data& item : value.Items()) joined.Append(item);
            base.Set(name, std::move(joined));
        } else {
            base.Set(name, inherited ? Merged(*inherited, value) : value);
        }
    }
    // The result takes the place of the overriding entry, so later errors point there.
    return std::move(base).At(overrides.where);
}

class Expander {
public:
    explicit Expander(const List<Data>& files) {
        for (const Data& file : files)
            for (const auto& [name, entry] : file.Members()) {
                if (name == "with")
                    Define(entry, shared);
                else
                    written.emplace(name, &entry);
            }
    }

    using Receiver = std::function<void(const Scope&, Data)>;

    void ExpandEntry(const Data& entry, const Receiver& receive) {
        // An error thrown inside WithBases skips its decrement, so the count starts afresh for
        // each entry.
        depth = 0;
        ForEachCopy(entry, shared, receive);
    }

private:
    // An object with "for" stands for one copy per value of its variables, and one with a false "if" for none.
    void ForEachCopy(const Data& value, const Scope& scope, const Receiver& receive, int variable = 0) {
        // Each call handles one variable and goes on to the next, the first being the outermost
        // loop. With x as 2 and y as ["a", "b"], the copies are 0a, 0b, 1a and 1b. A later range
        // can use the variables before it.
        const Data* loop = value.Find("for");
        if (loop && variable < loop->Members().Count()) {
            const auto& [name, range] = loop->Members()[variable];
            const Data values = Expand(range, scope);
            const int count = values.IsList() ? values.Items().Count() : values.AsInt();
            for (int index = 0; index < count; ++index) {
                Scope inner(&scope);
                inner.Set(name, values.IsList() ? values.Items()[index] : Data(index));
                inner.Set(name + "_index", index);
                ForEachCopy(value, inner, receive, variable + 1);
            }
            return;
        }
        if (!value.IsMap()) return receive(scope, Expand(value, scope));

        // The order matters: bases come first so that inherited variables and conditions count,
        // then the variables, which the condition may use. The loop above looked at the object as
        // written, so a "for" from a base is not run.
        Data object = WithBases(value, scope);
        Scope inner(&scope);
        if (const Data* variables = object.Find("with")) Define(*variables, inner);
        if (const Data* condition = object.Find("if"); condition && !Scope::IsTrue(inner.Substitute(*condition)))
            return;
        // What is under "each" stands in for the whole object, whose other members are dropped,
        // though its variables still apply.
        if (const Data* each = object.Find("each")) return ForEachCopy(*each, inner, receive);
        for (const char* keyword : {"for", "with", "if", "extends"}) object.Remove(keyword);

        // A member can yield several copies or none. Its key is filled in with the scope of each
        // copy, so that a loop can give every copy its own name.
        Data expanded(Data::Kind::Map, object.where);
        for (const auto& [key, member] : object.Members())
            ForEachCopy(member, inner, [&](const Scope& memberScope, Data copy) {
                expanded.Set(memberScope.Substitute(Data(key).At(member.where)).AsText(), std::move(copy));
            });
        receive(inner, std::move(expanded));
    }

    Data Expand(const Data& value, const Scope& scope) {
        if (value.IsText()) return scope.Substitute(value);
        Data expanded(value.IsList() ? Data::Kind::List : Data::Kind::Null, value.where);
        if (value.IsList()) {
            for (const Data& item : value.Items())
                ForEachCopy(item, scope, [&](const Scope&, Data copy) { expanded.Append(std::move(copy)); });
        } else if (value.IsMap()) {
            // There is room for one value here: of several copies the last one stays, and a false
            // "if" leaves null.
            ForEachCopy(value, scope, [&](const Scope&, Data copy) { expanded = std::move(copy); });
        } else {
            expanded = value;
        }
        return expanded;
    }

    Data WithBases(const Data& object, const Scope& scope) {
        const Data* names = object.Find("extends");
        if (!names) return object;
        // Counts the bases that are open at the moment, not all bases of an entry, so many side by
        // side are fine and only a long chain fails.
        if (++depth > MaxDepth) names->Fail("this entry extends itself");
        Data merged(Data::Kind::Map, object.where);
        for (const Data& name : Expand(*names, scope).AsList()) {
            const auto base = written.find(name.AsText());
            if (base == written.end()) name.Expected("the name of an entry to extend");
            // Later bases go over earlier ones, and the object itself over all of them.
            merged = Merged(std::move(merged), WithBases(*base->second, scope));
        }
        --depth;
        return Merged(std::move(merged), object);
    }

    void Define(const Data& variables, Scope& scope) {
        for (const auto& [name, value] : variables.Members()) scope.Set(name, Expand(value, scope));
    }

    std::map<std::string, const Data*> written;
    Scope shared;
    int depth = 0;
};

}  // namespace

Catalog::Catalog(std::string title, const List<Data>& files) : title(std::move(title)) {
    Expander expander(files);
    for (const Data& file : files) {
        for (const auto& [pattern, entry] : file.Members()) {
            // Entries with a leading "_" don't appear in the catalog, but others can still extend
            // them.
            if (pattern == "with" || pattern.starts_with('_')) continue;
            try {
                expander.ExpandEntry(entry, [&](const Scope& scope, Data copy) {
                    const std::string name = scope.Substitute(Data(pattern).At(entry.where)).AsText();
                    // A name that is taken ends this entry's expansion; copies stored before the
                    // clash remain.
                    if (const Data* other = Find(name))
                        entry.Fail(fmt::format("\"{}\" is also defined at {}", name, other->where.ToText()));
                    // Kept as an index because `entries` may move its elements while it grows.
                    positions[name] = entries.Count();
                    entries.push_back({name, std::move(copy)});
                });
            } catch (const AssetError& error) {
                Log::Error("{} (in \"{}\")", error.what(), pattern);
            }
        }
    }
}

const Data* Catalog::Find(std::string_view name) const {
    const auto position = positions.find(name);
    return position == positions.end() ? nullptr : &entries[position->second].value;
}

const Data& Catalog::Get(std::string_view name, Where askedAt) const {
    // `askedAt` is the place in the data that used the name, so the error points to the user of a
    // missing entry.
    if (const Data* entry = Find(name)) return *entry;
    throw AssetError(askedAt, fmt::format("expected the name of an entry in {}, found \"{}\"", title, name));
}
