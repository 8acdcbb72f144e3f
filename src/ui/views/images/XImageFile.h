#pragma once

#include <string>

#include "engine/canvas/graphics/Image.h"

namespace xgame::XGUI {

/// An image that shows a PNG or JPEG file of the shipped files or of the private storage. It draws
/// nothing until its first picture has come.
class XImageFile : public engine::Image {
public:
    static void Describe(engine::TypeBuilder<XImageFile>& type);

    /// Paths are relative to the folder; each load replaces the picture.
    void LoadStreamingPath(const std::string& path);
    void LoadPersistentPath(const std::string& path);

    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible);

    /// Load over frames; otherwise the call blocks until the file is read.
    bool async = true;

protected:
    void OnStart() override;
    void PopulateMesh(engine::VertexBuilder& mesh) override;

private:
    void Load(const std::string& path, bool isStreaming);
    void LoadSync(const std::string& path, bool isStreaming);
    engine::Routine LoadAsyncCoroutine(std::string path);
    void Show(std::string_view bytes, const std::string& path);

    bool m_Visible = true;
};

}  // namespace xgame::XGUI
