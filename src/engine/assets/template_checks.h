#pragma once
// Content rules that the game's types add to the bake. Each check looks at a template as it has been read
// and names what is wrong with it, or returns nothing; the bake refuses a template that breaks one.
//
//   clay::AddTemplateCheck("board cuts", [](const clay::Object& root) -> std::optional<std::string> { ... });
#include <functional>
#include <optional>
#include <string>

namespace clay {

class Object;

using TemplateCheck = std::function<std::optional<std::string>(const Object& root)>;

/// Adds (or, under a name already used, replaces) a check.
void AddTemplateCheck(const std::string& name, TemplateCheck check);
/// The first fault any check finds in the template, or nothing.
std::optional<std::string> CheckTemplate(const Object& root);

}  // namespace clay
