#include "engine/assets/template_io.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <typeindex>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

using nlohmann::ordered_json;

Box ToBox(const ordered_json& j) {
  switch (j.type()) {
    case ordered_json::value_t::null:
      return Box();
    case ordered_json::value_t::boolean:
      return Box(j.get<bool>());
    case ordered_json::value_t::number_integer:
      return Box(j.get<int64_t>());
    case ordered_json::value_t::number_unsigned:
      return Box(int64_t(j.get<uint64_t>()));
    case ordered_json::value_t::number_float:
      return Box(j.get<double>());
    case ordered_json::value_t::string:
      return Box(j.get<std::string>());
    case ordered_json::value_t::array: {
      BoxList l;
      for (auto& e : j) l.push_back(ToBox(e));
      return Box(std::move(l));
    }
    case ordered_json::value_t::object: {
      BoxDict d;
      for (auto& [k, v] : j.items()) d.emplace_back(k, ToBox(v));
      return Box(std::move(d));
    }
    default:
      return Box();
  }
}

glm::vec3 Vec3(const ordered_json& j, glm::vec3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

struct PendingRef {
  Component* component;
  const FieldInfo* field;
  std::vector<std::string> paths;
  std::string where;
};

class TemplateReader {
 public:
  explicit TemplateReader(std::string source) : _source(std::move(source)) {}

  std::unique_ptr<Object> Read(const ordered_json& j) {
    auto root = Object::CreateTemplate(j.value("name", std::string("Object")));
    Fill(*root, j, "");
    for (auto& r : _refs) {
      for (auto& path : r.paths) {
        Object* target = path.empty() ? root.get() : root->FindChild(path);
        if (!target)
          throw std::runtime_error(
              fmt::format("{}: {} refers to '{}', which is not in the template", _source, r.where, path));
        SlotOwner* resolved = detail::ResolveRefTarget(target, *r.field->type);
        if (!resolved)
          throw std::runtime_error(fmt::format("{}: {} refers to '{}', which has no {}", _source, r.where,
                                               path, r.field->type->fullName));
        r.field->setRef(static_cast<Reflectable*>(r.component), target);
      }
    }
    return root;
  }

 private:
  void Fill(Object& o, const ordered_json& j, const std::string& path) {
    std::string where = path.empty() ? o.Name() : path;
    if (j.contains("layer")) o.SetLayer(j["layer"].get<int>());
    if (j.contains("tag")) o.SetTag(j["tag"].get<std::string>());
    if (j.contains("transform")) {
      auto& t = j["transform"];
      if (t.contains("type")) {
        const TypeInfo* type = Type(t["type"].get<std::string>(), where);
        o.AddComponent(*type);
      }
      Transform& tr = o.GetTransform();
      tr.SetLocalPosition(Vec3(t.value("position", ordered_json()), glm::vec3(0)));
      tr.SetLocalEulerAngles(Vec3(t.value("rotation", ordered_json()), glm::vec3(0)));
      tr.SetLocalScale(Vec3(t.value("scale", ordered_json()), glm::vec3(1)));
      if (t.contains("fields")) SetFields(tr, t["fields"], where);
    }
    if (j.contains("components"))
      for (auto& cj : j["components"]) {
        const TypeInfo* type = Type(cj.at("type").get<std::string>(), where);
        Component* c = o.AddComponent(*type);
        if (cj.contains("enabled")) c->SetEnabled(cj["enabled"].get<bool>());
        if (cj.contains("fields")) SetFields(*c, cj["fields"], where);
      }
    if (j.contains("children"))
      for (auto& child : j["children"]) {
        Object* co = Object::Create(child.value("name", std::string("Object")), &o);
        Fill(*co, child, path.empty() ? co->Name() : path + "/" + co->Name());
      }
    if (j.contains("active") && !j["active"].get<bool>()) o.SetActive(false);
  }

  const TypeInfo* Type(const std::string& name, const std::string& where) {
    const TypeInfo* t = TypeRegistry::FindByFullName(name);
    if (!t) {
      // A short name two modules share would silently pick the first module's type: it must be full.
      std::vector<const TypeInfo*> components;
      for (ModuleInfo* m : TypeRegistry::Modules())
        for (const TypeInfo* c : m->types)
          if (c->isComponent && c->shortName == name) components.push_back(c);
      if (components.size() > 1)
        throw std::runtime_error(
            fmt::format("{}: '{}' names the component '{}', which is both {} and {}: write its full name",
                        _source, where, name, components[0]->fullName, components[1]->fullName));
      if (!components.empty()) t = components.front();
    }
    if (!t || !t->isComponent)
      throw std::runtime_error(fmt::format("{}: '{}' has an unknown component '{}'", _source, where, name));
    return t;
  }

  void SetFields(Component& c, const ordered_json& fields, const std::string& where) {
    for (auto& [name, value] : fields.items()) {
      const FieldInfo* f = c.Type().FindField(name);
      std::string at = fmt::format("'{}' {}.{}", where, c.Type().shortName, name);
      if (!f) throw std::runtime_error(fmt::format("{}: {} is not a field", _source, at));
      if (f->refKind != FieldRefKind::None) {
        PendingRef r{&c, f, {}, at};
        if (value.is_string()) {
          r.paths.push_back(value.get<std::string>());
        } else if (value.is_array()) {
          for (auto& p : value) r.paths.push_back(p.get<std::string>());
        } else if (!value.is_null()) {
          throw std::runtime_error(fmt::format("{}: {} takes a path", _source, at));
        }
        _refs.push_back(std::move(r));
        continue;
      }
      try {
        f->set(static_cast<Reflectable*>(&c), ToBox(value));
      } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}: {}", _source, at, e.what()));
      }
    }
  }

  std::string _source;
  std::vector<PendingRef> _refs;
};

ordered_json Parse(std::string_view text, const std::string& source) {
  try {
    return ordered_json::parse(text);
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: not valid JSON: {}", source, e.what()));
  }
}

// A reference is written as a path from the template's root; one that leaves the tree is written as null.
ordered_json RelativeRef(const Box& b, const std::string& rootPath) {
  if (b.kind() != Box::Kind::String) return nullptr;
  const std::string& p = b.AsString();
  if (p == rootPath) return "";
  if (p.rfind(rootPath + "/", 0) == 0) return p.substr(rootPath.size() + 1);
  return nullptr;
}

ordered_json WriteObject(const Object& o, const std::string& rootPath) {
  ordered_json j;
  j["name"] = o.Name();
  j["active"] = o.ActiveSelf();
  j["layer"] = o.Layer();
  j["tag"] = o.Tag();
  const Transform& t = o.GetTransform();
  auto p = t.LocalPosition();
  auto r = t.LocalEulerAngles();
  auto s = t.LocalScale();
  j["transform"] = {{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}, {"scale", {s.x, s.y, s.z}}};
  // A specialised transform (a UI rectangle) keeps its kind and fields, so it reads back as one.
  if (&t.Type() != &TypeOf<Transform>() && !t.Type().fullName.empty()) {
    j["transform"]["type"] = t.Type().fullName;
    ordered_json fields = ordered_json::object();
    for (const FieldInfo* f : t.Type().AllFields())
      fields[f->name] = ordered_json::parse(f->get(static_cast<const Reflectable*>(&t)).ToJson());
    j["transform"]["fields"] = std::move(fields);
  }
  ordered_json comps = ordered_json::array();
  for (size_t i = 1; i < o.Components().size(); ++i) {
    const Component& c = *o.Components()[i];
    ordered_json cj;
    cj["type"] = c.Type().fullName;
    cj["enabled"] = c.Enabled();
    ordered_json fields = ordered_json::object();
    for (const FieldInfo* f : c.Type().AllFields()) {
      Box b = f->get(static_cast<const Reflectable*>(&c));
      if (f->refKind == FieldRefKind::Ref) {
        fields[f->name] = RelativeRef(b, rootPath);
      } else if (f->refKind == FieldRefKind::RefList) {
        ordered_json list = ordered_json::array();
        for (auto& e : b.AsList())
          if (auto r = RelativeRef(e, rootPath); !r.is_null()) list.push_back(r);
        fields[f->name] = std::move(list);
      } else {
        fields[f->name] = ordered_json::parse(b.ToJson());
      }
    }
    cj["fields"] = std::move(fields);
    comps.push_back(std::move(cj));
  }
  j["components"] = std::move(comps);
  ordered_json children = ordered_json::array();
  for (size_t i = 0; i < o.ChildCount(); ++i) children.push_back(WriteObject(o.Child(i), rootPath));
  j["children"] = std::move(children);
  return j;
}

}  // namespace

Box ParseJsonToBox(std::string_view json) {
  // The parser itself keeps no stack of calls; the depth is checked as it goes, before ToBox recurses.
  auto guard = [](int depth, ordered_json::parse_event_t event, ordered_json&) {
    if (depth >= kJsonBoxMaxDepth && (event == ordered_json::parse_event_t::object_start ||
                                      event == ordered_json::parse_event_t::array_start))
      throw std::runtime_error(fmt::format("json: objects and arrays nest deeper than {}", kJsonBoxMaxDepth));
    return true;
  };
  ordered_json parsed;
  try {
    parsed = ordered_json::parse(json, guard);
  } catch (const ordered_json::exception& e) {
    throw std::runtime_error(fmt::format("json: not valid JSON: {}", e.what()));
  }
  return ToBox(parsed);
}

std::unique_ptr<Object> ReadTemplate(std::string_view json, const std::string& source) {
  TemplateReader reader(source);
  return reader.Read(Parse(json, source));
}

std::string WriteTemplate(const Object& root) { return WriteObject(root, root.Path()).dump(1); }

BoxObject ReadDataAsset(std::string_view json, const std::string& source) {
  auto j = Parse(json, source);
  std::string typeName = j.value("type", std::string());
  const TypeInfo* type = TypeRegistry::FindByFullName(typeName);
  if (!type || !type->make)
    throw std::runtime_error(fmt::format("{}: '{}' is not a registered data asset type", source, typeName));
  auto instance = type->make();
  if (j.contains("fields"))
    for (auto& [name, value] : j["fields"].items()) {
      const FieldInfo* f = type->FindField(name);
      if (!f) throw std::runtime_error(fmt::format("{}: {} has no field '{}'", source, type->fullName, name));
      try {
        f->set(instance.get(), ToBox(value));
      } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}.{}: {}", source, type->shortName, name, e.what()));
      }
    }
  return BoxObject{type, instance};
}

void RegisterTemplateLoader() {
  Resources::RegisterLoader<Object>({".tpl"}, [](std::span<const uint8_t> bytes, const std::string& path) {
    return std::shared_ptr<Object>(
        ReadTemplate(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path));
  });
}

namespace {

struct NamedAssetField {
  std::string componentType, field;
  std::type_index assetType;
  std::function<std::vector<NamedAsset>(const void*)> names;
  std::function<bool()> when;
};

std::vector<NamedAssetField>& NamedAssetFields() {
  static std::vector<NamedAssetField> fields;
  return fields;
}

void CollectNamed(const Object& o, std::vector<NamedAsset>& out) {
  for (auto& c : o.Components())
    for (const NamedAssetField& named : NamedAssetFields()) {
      if (c->Type().fullName != named.componentType || (named.when && !named.when())) continue;
      const FieldInfo* f = c->Type().FindField(named.field);
      if (!f) continue;
      Box value = f->get(c.get());
      auto add = [&](const Box& path) {
        if (path.kind() == Box::Kind::String && !path.AsString().empty() &&
            Resources::Exists(named.assetType, path.AsString()))
          out.push_back({named.assetType, path.AsString()});
      };
      // A list of names (a renderer's materials, one a sub-mesh) names each.
      if (value.kind() == Box::Kind::List) {
        for (const Box& e : value.AsList()) add(e);
      } else {
        add(value);
      }
    }
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectNamed(o.Child(i), out);
}

}  // namespace

void RegisterNamedAssetField(std::string componentType, std::string field, std::type_index assetType,
                             std::function<std::vector<NamedAsset>(const void* asset)> names,
                             std::function<bool()> when) {
  auto& fields = NamedAssetFields();
  for (auto& f : fields)
    if (f.componentType == componentType && f.field == field && f.assetType == assetType) {
      f.names = std::move(names);
      f.when = std::move(when);
      return;
    }
  fields.push_back(
      {std::move(componentType), std::move(field), assetType, std::move(names), std::move(when)});
}

std::vector<NamedAsset> AssetsNamedBy(const Object& tree) {
  std::vector<NamedAsset> out;
  CollectNamed(tree, out);
  return out;
}

std::vector<NamedAsset> AssetsNamedBy(std::type_index type, const void* asset) {
  std::vector<NamedAsset> out;
  if (asset == nullptr) return out;
  for (const NamedAssetField& named : NamedAssetFields()) {
    if (named.assetType != type || !named.names) continue;
    for (NamedAsset& a : named.names(asset))
      if (!a.path.empty() && Resources::Exists(a.type, a.path)) out.push_back(std::move(a));
    break;
  }
  return out;
}

namespace {

/// The text fields of the components in a template tree (and lists of texts), as candidates for the
/// templates a component instantiates by path when it starts.
void TextFields(const Object& o, std::vector<std::string>& out) {
  static const std::string text = TypeDisplayName<std::string>();
  static const std::string texts = TypeDisplayName<std::vector<std::string>>();
  for (auto& c : o.Components())
    for (const FieldInfo* f : c->Type().AllFields()) {
      if (f->typeName != text && f->typeName != texts) continue;
      Box value = f->get(c.get());
      if (value.kind() == Box::Kind::String) {
        out.push_back(value.AsString());
      } else if (value.kind() == Box::Kind::List) {
        for (auto& e : value.AsList())
          if (e.kind() == Box::Kind::String) out.push_back(e.AsString());
      }
    }
  for (size_t i = 0; i < o.ChildCount(); ++i) TextFields(o.Child(i), out);
}

using AssetKey = std::pair<std::type_index, std::string>;

/// What each scene file's components read from files (not cached) as the scene came in last time, so a
/// later load of it reads them ahead too: the pictures, templates and clips its code loads by name.
std::map<std::string, std::vector<AssetKey>>& Learned() {
  static std::map<std::string, std::vector<AssetKey>> learned;
  return learned;
}

/// A scene file's roots read ahead one a step; then the built-in templates their components name in text
/// fields (and the templates those name), with the assets registered fields of their components name (an
/// animator's controller and its clips, several a step); then what the scene read as it came in last time;
/// so the scene's build and its first Starts find them in memory. A name that is no template is passed by.
/// From its build until it is dropped (a while after the build) it notes what the scene still had to read
/// from files, for the next time.
class SceneReadAhead : public ScenePreparation {
 public:
  SceneReadAhead(std::shared_ptr<const ordered_json> roots, std::string source, bool aheadToo = true)
      : _roots(std::move(roots)), _source(std::move(source)), _aheadToo(aheadToo) {
    if (_aheadToo)
      if (auto it = Learned().find(_source); it != Learned().end()) _replay = it->second;
  }
  ~SceneReadAhead() override {
    if (_recording) {
      Resources::Read().Remove(_recordId);
      auto& learned = Learned()[_source];
      for (auto& key : _recorded)
        if (learned.size() < kMostLearned && std::find(learned.begin(), learned.end(), key) == learned.end())
          learned.push_back(key);
    }
    // What no component took is not kept cached on this preparation's account.
    _held.clear();
    for (auto& [type, path] : _loaded) Resources::ForgetIfUnused(type, path);
  }

  bool Step() override {
    if (_roots->is_array() && _read.size() < _roots->size()) {
      TemplateReader reader(_source);
      _read.push_back(reader.Read((*_roots)[_read.size()]));
      if (_aheadToo) Queue(*_read.back(), 0);
      return Done();
    }
    if (_next < _queue.size()) {
      // A template a step; what components name besides templates (controllers, clips) is small: several.
      for (int i = 0; i < kLearnedPerStep && _next < _queue.size(); ++i) {
        auto [type, path, depth] = _queue[_next++];
        if (type == typeid(Object)) {
          if (auto tmpl = Resources::Load<Object>(path)) {
            _templates.push_back(tmpl.get());
            Hold(typeid(Object), path, tmpl);
            Queue(*tmpl, depth + 1);
          }
          break;
        }
        if (auto asset = Resources::Load(type, path)) {
          for (NamedAsset& named : AssetsNamedBy(type, asset.get())) QueueAsset(named, depth);
          Hold(type, path, std::move(asset));
        }
      }
      return Done();
    }
    // What was learned is mostly small (pictures, clips): several a step.
    for (int i = 0; i < kLearnedPerStep && _replayed < _replay.size(); ++i) {
      auto& [type, path] = _replay[_replayed++];
      if (Resources::Exists(type, path))
        if (auto asset = Resources::Load(type, path)) Hold(type, path, std::move(asset));
    }
    return Done();
  }
  float Progress() const override {
    size_t total = (_roots->is_array() ? _roots->size() : 0) + _queue.size() + _replay.size();
    return total == 0 ? 1.f : float(_read.size() + _next + _replayed) / float(total);
  }
  const std::vector<std::unique_ptr<Object>>& Roots() const { return _read; }
  void Templates(std::vector<const Object*>& out) const override {
    for (const auto& root : _read) out.push_back(root.get());
    out.insert(out.end(), _templates.begin(), _templates.end());
  }

  /// Notes what is read from files from now on, as the scene is built and starts.
  void Record() {
    if (_recording || !_aheadToo) return;
    _recording = true;
    _recordId = Resources::Read().Add(
        [this](std::type_index type, const std::string& path) { _recorded.emplace_back(type, path); });
  }

 private:
  // Templates naming templates are followed this deep.
  static constexpr int kDepth = 2;
  // A scene learns at most this many assets to read ahead, and reads this many of them a step.
  static constexpr size_t kMostLearned = 400;
  static constexpr int kLearnedPerStep = 8;

  bool Done() const {
    return (!_roots->is_array() || _read.size() >= _roots->size()) && _next >= _queue.size() &&
           _replayed >= _replay.size();
  }
  void Hold(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
    _loaded.emplace_back(type, path);
    _held.push_back(std::move(asset));
  }
  void Queue(const Object& tree, int depth) {
    // What its components name besides templates is read whatever the depth: it is loaded as they awake.
    for (NamedAsset& named : AssetsNamedBy(tree)) QueueAsset(named, depth);
    if (depth >= kDepth) return;
    std::vector<std::string> texts;
    TextFields(tree, texts);
    for (auto& t : texts) {
      if (t.empty() || t.size() > 200 || t.find('\n') != std::string::npos) continue;
      if (!_seen.insert(t).second) continue;
      if (Resources::Exists(typeid(Object), t))
        _queue.emplace_back(std::type_index(typeid(Object)), t, depth);
    }
  }
  void QueueAsset(const NamedAsset& named, int depth) {
    if (_seenAssets.emplace(named.type, named.path).second)
      _queue.emplace_back(named.type, named.path, depth);
  }

  std::shared_ptr<const ordered_json> _roots;
  std::string _source;
  bool _aheadToo;
  std::vector<std::unique_ptr<Object>> _read;
  std::vector<std::tuple<std::type_index, std::string, int>> _queue;
  size_t _next = 0;
  std::set<std::string> _seen;
  std::set<AssetKey> _seenAssets;
  std::vector<AssetKey> _replay;
  size_t _replayed = 0;
  std::vector<AssetKey> _loaded;
  std::vector<std::shared_ptr<void>> _held;
  std::vector<const Object*> _templates;  // of what is held
  bool _recording = false;
  ListenerId _recordId{};
  std::vector<AssetKey> _recorded;
};

}  // namespace

std::string RegisterSceneJson(std::string_view json, const std::string& source,
                              std::function<std::string()> readAgain) {
  ordered_json j;
  try {
    j = Parse(json, source);
  } catch (const std::exception& e) {
    LogError("{}", e.what());
    return {};
  }
  if (!j.is_object()) {
    LogError("{}: a scene file holds one object with \"name\" and \"roots\"", source);
    return {};
  }
  std::string fallback = std::filesystem::path(source).stem().string();
  std::string name = j.value("name", fallback);
  int buildIndex = j.value("buildIndex", -1);
  // Every scene of the content is registered at the start; one that can be read again when it comes in
  // holds no tree of its own until then (the content's trees took 8 MiB from the launch on).
  std::shared_ptr<const ordered_json> kept;
  if (!readAgain) kept = std::make_shared<const ordered_json>(j.value("roots", ordered_json::array()));
  j = {};
  auto roots = [kept, readAgain = std::move(readAgain), source]() -> std::shared_ptr<const ordered_json> {
    if (kept) return kept;
    try {
      ordered_json again = Parse(readAgain(), source);
      if (again.is_object())
        return std::make_shared<const ordered_json>(again.value("roots", ordered_json::array()));
      LogError("{}: a scene file holds one object with \"name\" and \"roots\"", source);
    } catch (const std::exception& e) {
      LogError("{}", e.what());
    }
    return std::make_shared<const ordered_json>(ordered_json::array());
  };
  // A scene registered anew starts a new run of the content: it reads ahead only what it names until it
  // has come in once, so two runs of the same touches play the same frames.
  Learned().erase(source);
  SceneSource scene;
  scene.prepare = [roots, source]() -> std::unique_ptr<ScenePreparation> {
    return std::make_unique<SceneReadAhead>(roots(), source);
  };
  scene.build = [roots, source](Scene&, ScenePreparation* prep) {
    auto* read = dynamic_cast<SceneReadAhead*>(prep);
    if (read) read->Record();
    std::unique_ptr<SceneReadAhead> own;
    if (!read) {
      own = std::make_unique<SceneReadAhead>(roots(), source, false);
      while (!own->Step()) {
      }
      read = own.get();
    }
    for (auto& tmpl : read->Roots()) {
      Object* o = Object::Instantiate(*tmpl);
      o->SetName(tmpl->Name());
    }
  };
  SceneManager::RegisterScene(name, buildIndex, std::move(scene));
  return name;
}

int RegisterSceneFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int count = 0;
  if (!fs::is_directory(folder, ec)) return 0;
  for (auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".scene") continue;
    // A package's scene comes with its package, not from a copy below the built-in folder.
    if (Resources::InPackageOnlyFolder(fs::relative(entry.path(), folder, ec).generic_string())) continue;
    auto read = [path = entry.path()] {
      std::ifstream in(path, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    if (!RegisterSceneJson(read(), entry.path().string(), read).empty()) ++count;
  }
  return count;
}

}  // namespace clay
