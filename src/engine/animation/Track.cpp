/*
 * Reads the keys of one animated field, finds the value at a time and makes the functions that
 * write it. A value is either up to four numbers or a text, and a count of 0 marks the text. At
 * blends between the two keys around a time. Bind resolves the target to one writer per node, and
 * each takes its value as Data, the form that Value::ToData gives.
 */
#include "engine/animation/Track.h"

#include "engine/scene/Component.h"

namespace {

Track::Value ReadValue(const Data& data) {
    // Text with a leading "#" is read as a color, so that it blends as four numbers; it can't be a
    // plain text value.
    if (data.IsText() && data.AsText().starts_with('#')) return {Read<Color>(data).ToVec4(), 4};
    if (data.IsBool()) return {.text = data.AsBool() ? "true" : "false"};
    if (data.IsText()) return {.text = data.AsText()};
    Track::Value value;
    for (const Data& number : data.AsList()) {
        if (value.count == Vec4::length()) data.Expected("at most four numbers");
        value.numbers[value.count++] = number.AsFloat();
    }
    return value;
}

Track::Writer ComponentWriter(Node& node, const std::string& name) {
    for (const auto& component : node.Components()) {
        const ClassInfo* info = ClassInfo::Of(*component);
        if (!info) continue;
        // "Class.field" matches only that class, with the prefix cut off. A bare field name goes
        // to the first component that has it.
        const bool isQualified = name.starts_with(info->name + ".");
        if (const FieldInfo* field = info->FindField(name.substr(isQualified ? info->name.size() + 1 : 0)))
            return [field, object = Ref<Object>(component.get())](const Data& value) {
                // The writer may outlive the component, and then does nothing.
                if (object) field->read(object.Get(), value);
            };
    }
    return {};
}

template <class Value>
Track::Writer NodeWriter(Ref<Node> node, void (Node::*setter)(Value)) {
    return [=](const Data& value) {
        if (node) (node.Get()->*setter)(Read<Value>(value));
    };
}

Track::Writer WriterOf(Node& node, const std::string& name) {
    // Components come first, so a component's own "position" hides the node's.
    if (Track::Writer writer = ComponentWriter(node, name)) return writer;
    if (name == "position") return NodeWriter(&node, &Node::SetLocalPosition);
    if (name == "rotation") return NodeWriter(&node, &Node::SetLocalRotation);
    if (name == "scale") return NodeWriter<Vec3>(&node, &Node::SetLocalScale);
    if (name == "shown") return NodeWriter(&node, &Node::SetShown);
    return {};
}

}  // namespace

Data Track::Value::ToData() const {
    // A truth value comes out as the text "true" or "false".
    if (count == 0) return text;
    if (count == 1) return static_cast<double>(numbers[0]);
    Data list(Data::Kind::List, {});
    for (int i = 0; i < count; ++i) list.Append(static_cast<double>(numbers[i]));
    return list;
}

Track::Value Track::Value::Towards(const Value& other, float share) const {
    // Text can't blend, so it holds until the share reaches 1, also when only one side is text.
    if (count == 0 || other.count == 0) return share < 1 ? *this : other;
    // One number stands for all of them.
    const auto spread = [](const Value& value) { return value.count == 1 ? Vec4(value.numbers[0]) : value.numbers; };
    // From 2 towards (1, 1, 3), halfway is (1.5, 1.5, 2.5), with the larger count of three.
    return {glm::mix(spread(*this), spread(other), share), std::max(count, other.count)};
}

Track::Track(const std::string& target, const Data& keyList) : target(target), where(keyList.where) {
    // Anything but a list is one constant key. A list is always taken as keys, so a constant of
    // several numbers has to be written inside a key.
    if (!keyList.IsList()) keys.push_back({0, ReadValue(keyList), EaseSmoothly});
    for (const Data& key : keyList.IsList() ? keyList.Items() : List<Data>()) {
        if (!key.IsList() || key.Items().Count() < 2) key.Expected("[time, value] or [time, value, easing]");
        const List<Data>& items = key.Items();
        // Equal times are allowed and make a jump: At takes the last key of that time.
        if (!keys.empty() && items[0].AsFloat() < Length()) key.Expected("a key no earlier than the last");
        keys.push_back(
            {items[0].AsFloat(), ReadValue(items[1]), items.HasIndex(2) ? ReadEasing(items[2]) : EaseSmoothly});
    }
    // Length and At rely on there being a key.
    if (keys.empty()) keyList.Expected("at least one key");
}

Track::Value Track::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || last.value.count == 0) return last.value;
    // The easing belongs to the key being approached. Between keys at 1 and 3, time 2 gives it
    // 0.5. The next key is strictly later than `time`, so the divisor is above zero.
    return last.value.Towards(next->value, next->easing((time - last.time) / (next->time - last.time)));
}

List<Track::Writer> Track::Bind(Node& node) const {
    const size_t colon = target.find(':');
    const std::string path = colon == std::string::npos ? "." : target.substr(0, colon);
    const std::string field = colon == std::string::npos ? target : target.substr(colon + 1);
    // Makes `node` the start of the path for ReadNodes, so it has to stay in scope until the loop
    // is done.
    const ReadingOn reading(&node);
    List<Writer> writers;
    for (Node* found : ReadNodes(Data(path).At(where))) {
        writers.push_back(WriterOf(*found, field));
        if (!writers.back()) throw AssetError(where, "\"" + found->Path() + "\" has no field \"" + field + "\"");
    }
    return writers;
}
