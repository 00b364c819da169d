/*
 * Opens a video on Play, advances it in Update and paints its current frame. The texture is filled
 * again only when the frame number differs from the one it holds. A stopped video stays open and
 * is still painted until the widget is disabled.
 */
#include "engine/widgets/video_player.h"

#include "engine/time/time.h"

namespace corvanta {

void VideoPlayer::Play() {
    video_.emplace(address_);
    // The video was just made anew, so the remembered setting has to be given to it again.
    video_->SetMuted(muted_);
    video_->Play();
    // A frame number of the new video could equal the old picture's version and leave that picture
    // showing.
    picture_.reset();
}

void VideoPlayer::Stop() {
    if (video_)
        video_->Stop();
}

void VideoPlayer::SetMuted(bool muted) {
    muted_ = muted;
    if (video_)
        video_->SetMuted(muted);
}

void VideoPlayer::OnDisable() {
    video_.reset();
    picture_.reset();
}

void VideoPlayer::Update() {
    if (!isPlaying())
        return;
    video_->Advance(Time::unscaledDeltaTime());
    // Raised last, since a handler that disables the widget destroys the video.
    if (video_->isFinished())
        finished();
}

void VideoPlayer::Paint(Painter& painter, const Brush& brush) {
    if (!video_ || video_->size().x == 0)
        return;

    if (!picture_ || picture_->version != video_->frame()) {
        Texture& picture = picture_ ? *picture_ : picture_.emplace();
        const std::span<const std::uint8_t> pixels = video_->pixels();
        picture.pixels.assign(pixels.begin(), pixels.end());
        picture.size = video_->size();
        picture.version = video_->frame();
    }
    painter.Quad(brush, rect(), &*picture_, {{0, 1}, {1, 0}});
}

} // namespace corvanta
