// A video that fills the widget, played in real time while the widget is enabled. The file is opened by Play and
// closed again when the widget is disabled.
#pragma once

#include "base/event.h"
#include "engine/media/video.h"
#include "engine/widgets/widget.h"

namespace corvanta {

class VideoPlayer : public Widget {
public:
    explicit VideoPlayer(std::string address) : address_(std::move(address)) {}

    /// Raised when a playing video reaches its end; not for one that was stopped or never started.
    Event<> finished;

    void Play();
    void Stop();
    void SetMuted(bool muted);

    bool isPlaying() const { return video_ && video_->isPlaying(); }
    bool isMuted() const { return muted_; }

protected:
    void OnDisable() override;
    void Paint(Painter& painter, const Brush& brush) override;

private:
    void Update() override;

    std::string address_;
    std::optional<Video> video_;
    std::optional<Texture> picture_;
    bool muted_ = false;
};

} // namespace corvanta
