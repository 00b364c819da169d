/*
 * Turns an Ogg Theora file into RGBA pictures by frame number. The constructor has Demultiplexer
 * read all packets into memory, feeds the first three to the codec as headers and keeps the rest,
 * so that an index into frames_ is a frame number. Decode then brings the codec to the wanted
 * frame, and ConvertPicture crops its output into planes_ and converts that into pixels_. The
 * codec carries state from one packet to the next, and decodedFrame_ tells how far it has come.
 */
#include "engine/media/theora_decoder.h"

#include <SDL.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace corvanta {
namespace {

using Packet = std::vector<std::uint8_t>;

constexpr std::size_t HEADER_PACKETS = 3;
constexpr int BYTES_PER_PIXEL = 4;

/// Picks the Theora stream's packets out of an Ogg file.
class Demultiplexer {
public:
    Demultiplexer() { ogg_sync_init(&sync_); }
    Demultiplexer(const Demultiplexer&) = delete;
    Demultiplexer& operator=(const Demultiplexer&) = delete;
    ~Demultiplexer() {
        ogg_stream_clear(&stream_);
        ogg_sync_clear(&sync_);
    }

    std::vector<Packet> Read(const std::filesystem::path& file) {
        std::ifstream input(file, std::ios::binary);
        if (!input)
            throw std::runtime_error("the file cannot be opened");
        constexpr long BLOCK = 1 << 16;
        while (input) {
            // The last block is usually short; the read then fails, but its gcount bytes are still
            // handed on before the loop ends.
            input.read(ogg_sync_buffer(&sync_, BLOCK), BLOCK);
            ogg_sync_wrote(&sync_, input.gcount());
            ogg_page page;
            // Zero asks for more data. A negative result means that bytes were skipped to find the
            // next page, so the loop goes on.
            while (const int result = ogg_sync_pageout(&sync_, &page))
                if (result > 0)
                    TakePage(page);
        }
        if (!found_)
            throw std::runtime_error("it holds no Theora stream");
        // The last page of a stream carries an end mark; without it the tail of the file is
        // missing.
        if (ogg_stream_eos(&stream_) == 0)
            throw std::runtime_error("it is cut short");
        return std::move(packets_);
    }

private:
    static bool OpensTheora(const ogg_page& page) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        return ogg_page_bos(&page) != 0 && body.starts_with("\x80theora");
    }

    void TakePage(ogg_page& page) {
        if (!found_ && OpensTheora(page))
            found_ = ogg_stream_init(&stream_, ogg_page_serialno(&page)) == 0;
        // The stream turns down the pages of other streams.
        if (!found_ || ogg_stream_pagein(&stream_, &page) != 0)
            return;
        ogg_packet packet;
        while (const int result = ogg_stream_packetout(&stream_, &packet)) {
            // Negative means a gap in the packets, which would shift the number of every later
            // frame.
            if (result < 0)
                throw std::runtime_error("a part of it is damaged");
            // Copied, because the packet points into memory that the stream uses again.
            packets_.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }

    ogg_sync_state sync_{};
    ogg_stream_state stream_{};
    bool found_ = false;
    std::vector<Packet> packets_;
};

ogg_packet AsOggPacket(Packet& packet, bool isFirst = false) {
    return {.packet = packet.data(), .bytes = static_cast<long>(packet.size()), .b_o_s = isFirst};
}

bool IsKeyFrame(Packet& packet) {
    ogg_packet view = AsOggPacket(packet);
    return th_packet_iskeyframe(&view) == 1;
}

} // namespace

struct TheoraDecoder::Codec {
    Codec() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Codec() {
        // The context and the setup are still null if the constructor throws early, which both
        // calls accept.
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

TheoraDecoder::TheoraDecoder(const std::filesystem::path& file)
    : codec_(std::make_unique<Codec>()), frames_(Demultiplexer().Read(file)) {
    if (frames_.size() <= HEADER_PACKETS)
        throw std::runtime_error("it has no frames");
    for (std::size_t index = 0; index < HEADER_PACKETS; ++index) {
        ogg_packet header = AsOggPacket(frames_[index], index == 0);
        // Zero means that the decoder met frame data where a header was due, so it counts as a
        // failure too.
        if (th_decode_headerin(&codec_->info, &codec_->comment, &codec_->setup, &header) <= 0)
            throw std::runtime_error("its headers are damaged");
    }
    frames_.erase(frames_.begin(), frames_.begin() + HEADER_PACKETS);

    codec_->context = th_decode_alloc(&codec_->info, codec_->setup);
    if (codec_->context == nullptr || codec_->info.pixel_fmt != TH_PF_420)
        throw std::runtime_error("its pictures are not 4:2:0");
}

TheoraDecoder::~TheoraDecoder() = default;

glm::ivec2 TheoraDecoder::size() const { return {codec_->info.pic_width, codec_->info.pic_height}; }

double TheoraDecoder::framesPerSecond() const {
    return static_cast<double>(codec_->info.fps_numerator) / codec_->info.fps_denominator;
}

std::span<const std::uint8_t> TheoraDecoder::Decode(int frame) {
    if (frame == decodedFrame_)
        return pixels_;

    // Goes back to where decoding can start: the frame after the last decoded one, a key frame or
    // the first frame. With 10 decoded and 14 wanted that is 11, or 13 if 13 is a key frame. For 5
    // it is the nearest key frame at or before 5.
    int first = frame;
    while (first > 0 && first != decodedFrame_ + 1 && !IsKeyFrame(frames_.at(first)))
        --first;
    for (int index = first; index <= frame; ++index) {
        // A frame can build on those before it, so the ones in between are decoded as well, though
        // not converted.
        const ogg_packet packet = AsOggPacket(frames_.at(index));
        th_decode_packetin(codec_->context, &packet, nullptr);
    }
    decodedFrame_ = frame;
    ConvertPicture();
    return pixels_;
}

void TheoraDecoder::ConvertPicture() {
    th_ycbcr_buffer picture;
    th_decode_ycbcr_out(codec_->context, picture);

    // Theora pads its planes to whole blocks; SDL wants them cropped and end to end.
    const th_info& info = codec_->info;
    planes_.clear();
    for (int index = 0; index < 3; ++index) {
        const th_img_plane& plane = picture[index];
        // The two colour planes have half the width and height, which is why the constructor
        // insists on 4:2:0. Odd sizes round up: a picture 5 wide has colour rows of 3.
        const int step = index == 0 ? 1 : 2;
        const glm::ivec2 corner = glm::ivec2(info.pic_x, info.pic_y) / step;
        const glm::ivec2 extent = (size() + step - 1) / step;
        for (int row = corner.y; row < corner.y + extent.y; ++row) {
            const std::uint8_t* begin = plane.data + std::ptrdiff_t{row} * plane.stride + corner.x;
            planes_.insert(planes_.end(), begin, begin + extent.x);
        }
    }

    const int width = size().x;
    const int height = size().y;
    pixels_.resize(std::size_t{BYTES_PER_PIXEL} * width * height);
    // The pitch given is that of the brightness plane; SDL derives the other two from it, which
    // works only because the rows were packed without gaps.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_IYUV, planes_.data(), width, SDL_PIXELFORMAT_RGBA32,
                      pixels_.data(), width * BYTES_PER_PIXEL);
}

} // namespace corvanta
