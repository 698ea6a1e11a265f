#include "platform/Json.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace JsonText {
namespace {

// Builds the value the way nlohmann's own reader does, but counts the depth as it goes and remembers
// where it is, so a refusal can say which member was at fault. A member named twice keeps its first place
// and takes the last value, as nlohmann's reader leaves it; the names of a large object are looked up in an
// index rather than by walking its members, so reading stays linear in the text whatever the member count.
class Builder {
 public:
  explicit Builder(const Limits& limits) : limits_(limits) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
  bool string(Json::string_t& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(std::move(value)); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(Json::string_t& name) {
    open_.back().key = name;
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    // 406 is nlohmann's "number overflow": a number past double range, such as 1e309.
    if (error.id == 406) {
      Fail("holds a number out of range (" + token + ")");
    } else {
      // The byte says where; the member last named would only mislead.
      failure_ = "not JSON (syntax error at byte " + std::to_string(position) + ")";
    }
    return false;
  }

  ReadResult Take() {
    ReadResult result;
    if (failure_.empty()) result.value = std::move(root_);
    result.error = std::move(failure_);
    result.path = std::move(failedAt_);
    return result;
  }

 private:
  struct Frame {
    Json* node;
    std::string key;
    // Elements finished so far: the position of the one being read.
    std::size_t index = 0;
    // An object's members by name, once it has too many to search one by one.
    std::unordered_map<std::string, std::size_t> members;
  };

  // Objects up to this many members are searched in place: most are this small, and need no index.
  static constexpr std::size_t kWalkedMembers = 16;

  static Json& Member(Frame& frame, Json value) {
    auto& members = static_cast<Json::object_t::Container&>(frame.node->get_ref<Json::object_t&>());
    const std::size_t count = members.size();
    std::size_t at = count;
    if (count <= kWalkedMembers) {
      for (std::size_t i = 0; i < count && at == count; ++i)
        if (members[i].first == frame.key) at = i;
    } else {
      if (frame.members.empty())
        for (std::size_t i = 0; i < count; ++i) frame.members.emplace(members[i].first, i);
      at = frame.members.try_emplace(frame.key, count).first->second;
    }
    if (at < count) {
      members[at].second = std::move(value);
      return members[at].second;
    }
    return members.emplace_back(frame.key, std::move(value)).second;
  }

  // Where the new value goes: the root, the next element, or the member last named.
  Json* Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& top = open_.back();
    if (top.node->is_array()) {
      top.node->push_back(std::move(value));
      return &top.node->back();
    }
    return &Member(top, std::move(value));
  }

  bool Put(Json value) {
    Place(std::move(value));
    if (!open_.empty()) ++open_.back().index;
    return true;
  }

  bool Open(Json container) {
    if (open_.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
      Fail("nests deeper than " + std::to_string(limits_.maxDepth) + " levels");
      return false;
    }
    Json* node = Place(std::move(container));
    open_.push_back({node, {}, 0});
    return true;
  }

  bool Close() {
    open_.pop_back();
    if (!open_.empty()) ++open_.back().index;
    return true;
  }

  void Fail(std::string message) {
    failure_ = std::move(message);
    for (const Frame& frame : open_) {
      if (frame.node->is_array()) failedAt_.emplace_back(frame.index);
      else failedAt_.emplace_back(frame.key);
    }
  }

  const Limits& limits_;
  Json root_;
  std::vector<Frame> open_;
  std::string failure_;
  std::vector<PathStep> failedAt_;
};

}  // namespace

ReadResult Read(std::string_view text, const Limits& limits) {
  if (text.size() > limits.maxBytes) {
    ReadResult result;
    result.error = "is larger than " + std::to_string(limits.maxBytes) + " bytes";
    return result;
  }
  Builder builder(limits);
  Json::sax_parse(text.begin(), text.end(), &builder);
  return builder.Take();
}

std::optional<int> ToInt(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<Json::number_unsigned_t>();
    if (std::in_range<int>(number)) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<Json::number_integer_t>();
    if (std::in_range<int>(number)) return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace JsonText
