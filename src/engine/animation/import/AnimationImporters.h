#pragma once

#include "engine/content/Importer.h"

namespace engine {

/// Makes an `AnimationClip` from a ".anim" file. docs/content.md gives the format.
class ClipImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

/// Makes an `AnimatorController` from a ".controller" file.
class ControllerImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

/// Makes an `AnimatorOverrideController` from an ".overrideController" file.
class OverrideControllerImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

}  // namespace engine
