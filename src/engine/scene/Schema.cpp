/*
 * Keeps one registry of classes, found by name or by an object's dynamic type, and looks up their
 * fields and operations. Register fills both maps, while Find and Of run an entry's description
 * when they first reach it. ReadFields then passes each member of a data map to the field of that
 * name.
 */
#include "engine/scene/Schema.h"

#include <map>
#include <typeindex>

#include "base/Format.h"

namespace {

// Describe runs on first use, not at registration, when the statics that it reads may not exist yet.
struct Entry {
    ClassInfo info;
    void (*describe)(ClassInfo&);

    const ClassInfo* Described() {
        // The pointer is cleared before the call, so a description that looks up its own class
        // gets the info as filled so far instead of recursing.
        if (describe) std::exchange(describe, nullptr)(info);
        return &info;
    }
};

struct Registry {
    std::map<std::string, Entry, std::less<>> byName;
    // Points into byName, which works because a std::map does not move its elements when others
    // are added.
    std::map<std::type_index, Entry*> byType;
};

Registry& TheRegistry() {
    // Built on first use, so registrations from static initialisers in other source files find it
    // ready in whatever order they run.
    static Registry registry;
    return registry;
}

// The last one wins, so that a class can redeclare what its base did.
template <class Member>
const Member* FindByName(const List<Member>& members, std::string_view name) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](const Member& member) { return member.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

bool ClassInfo::Register(const char* name, const std::type_info& type, std::unique_ptr<Object> (*create)(),
                         bool (*isInstance)(const Object&), void (*describe)(ClassInfo&)) {
    const auto [entry, isNew] = TheRegistry().byName.emplace(name, Entry{{name, {}, {}, create, isInstance}, describe});
    // emplace leaves the first entry as it was. Thrown from a static initialiser, as with
    // REGISTER_CLASS, this ends the program.
    if (!isNew) throw std::logic_error(fmt::format("two classes are registered as {}", name));
    TheRegistry().byType[type] = &entry->second;
    return true;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second.Described();
}

const ClassInfo* ClassInfo::Of(const Object& object) {
    // typeid gives the most derived class, so an unregistered subclass yields null even if its
    // base is registered.
    const auto found = TheRegistry().byType.find(typeid(object));
    return found == TheRegistry().byType.end() ? nullptr : found->second->Described();
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
    return FindByName(operations, operationName);
}

void ClassInfo::ReadFields(void* object, const Data& map) const {
    for (const auto& [key, value] : map.Members()) {
        const FieldInfo* field = FindField(key);
        // An unknown name stops the reading here; members read before it have already been written
        // to the object.
        if (!field) FailOnField(key, value);
        field->read(object, value);
    }
}

void ClassInfo::FailOnField(std::string_view fieldName, const Data& value) const {
    List<std::string> names;
    for (const FieldInfo& field : fields) names.push_back(field.name);
    value.Fail(fmt::format("{} has no field \"{}\"; expected one of: {}", name, fieldName, Join(names, ", ")));
}
