/*
 * Defines a component and a data asset whose described fields can be stored, and registers them
 * after the content types, so that the tests' files can name them and fill their fields.
 */
#include "support/Setup.h"

#include "engine/content/ContentTypes.h"
#include "engine/content/TextAsset.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"

namespace {

using namespace engine;

/// A component with a field for each kind of reference.
struct Link : Component {
    static void Describe(TypeBuilder<Link>& type) {
        type.StoredField<&Link::count>("count")
            .StoredField<&Link::node>("target")
            .StoredField<&Link::next>("next")
            .StoredField<&Link::texts>("texts");
    }

    int count = 0;
    Ref<SceneNode> node;
    Ref<Link> next;
    std::vector<Ref<TextAsset>> texts;
};

/// A data asset.
struct Recipe : Asset {
    static void Describe(TypeBuilder<Recipe>& type) {
        type.StoredField<&Recipe::cost>("cost").StoredField<&Recipe::story>("story");
    }

    int cost = 0;
    Ref<TextAsset> story;
};

}  // namespace

void test::SetUpFolder(TypeRegistry& types) {
    RegisterContentTypes(types);
    // The preset in the unloading test names this type without its prefix.
    types.Add<Link, Component>("Test.Link");
    types.Add<Recipe, Asset>("Test.Recipe");
}
