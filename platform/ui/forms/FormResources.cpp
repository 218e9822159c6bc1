/*
 * Keeps a process-wide list of named form descriptions and finds the one whose root object is of a
 * given class, so a component can be filled from its own registered description. Lookup parses
 * each description's header on every call, and the resource's name is used as the description in
 * error messages.
 */
#include "platform/ui/forms/FormResources.h"

#include <vector>

#include "platform/system/Strings.h"
#include "platform/ui/forms/FormParser.h"
#include "platform/ui/forms/FormReader.h"

namespace qp {
namespace {

std::vector<TFormResource>& Resources() {
  // A function-local static, so the list exists on first use whatever the order of static
  // initialization.
  static std::vector<TFormResource> resources;
  return resources;
}

}  // namespace

void RegisterFormResource(std::string_view name, std::string_view text) {
  for (TFormResource& resource : Resources()) {
    // Names compare exactly; registering a name again replaces its text and keeps its place in the
    // list.
    if (resource.Name == name) {
      resource.Text = text;
      return;
    }
  }
  Resources().push_back({name, text});
}

const TFormResource* FindFormResource(std::string_view className) {
  for (const TFormResource& resource : Resources()) {
    // The first resource in registration order whose root class matches without case wins.
    if (SameText(ParseRootClassName(resource.Text), className)) return &resource;
  }
  return nullptr;
}

void ReadComponentResource(TComponent& root) {
  const TFormResource* resource = FindFormResource(root.ClassName());
  if (resource == nullptr) {
    throw EFormError("Keine Formularbeschreibung für " + std::string(root.ClassName()));
  }
  ReadComponentDescription(root, resource->Text, std::string(resource->Name));
}

}  // namespace qp
