// The intro video: the stadium's lights come on one tower after another, the
// publisher's emblem spins in and lands with a flash, the game's title rises
// under it to a fanfare and a light runs across it, confetti falls, and the
// picture fades out. The frames are drawn like the other pictures and
// stored as JPEG in an AVI file with a PCM sound track.
#include "art_kit.h"
#include "media.h"
#include "riff.h"
#include "synth.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Frames are drawn in units of a 320 x 180 stage.
constexpr double STAGE_W = 320;
constexpr double STAGE_H = 180;
// The scale comes from the width alone, so the video has to be 16 : 9 like the stage; otherwise
// the title layer, made in video pixels, would be stretched when it is laid over the stage.
constexpr double PIXELS_PER_UNIT = INTRO_WIDTH / STAGE_W;
constexpr double SECONDS = static_cast<double>(INTRO_FRAMES) / INTRO_FPS;
// Each frame is stored with one sound chunk of this length. A remainder would let the sound drift
// away from the picture, so the assertion below refuses such rates.
constexpr int32_t SAMPLES_PER_FRAME = SOUND_RATE / INTRO_FPS;
static_assert(SAMPLES_PER_FRAME * INTRO_FPS == SOUND_RATE, "a whole number of samples per frame");
constexpr int JPEG_QUALITY = 75;

// The story, in seconds.
constexpr double TOWERS_LIT[] = {0.25, 0.5, 0.75, 1.0};
// Picture and sound both read these times, so a change moves the two together. Each start has to
// stay before its end, since the differences are used as divisors.
constexpr double EMBLEM_FROM = 1.3;
constexpr double EMBLEM_LANDS = 2.3;
constexpr double TITLE_FROM = 2.6;
constexpr double TITLE_IN = 3.1;
constexpr double SWEEP_FROM = 3.3;
constexpr double SWEEP_TO = 4.0;
// Has to come before SECONDS: the fade of the picture divides by the difference, and the ramp of
// the sound takes it as its length.
constexpr double FADE_FROM = 5.4;

constexpr double LARGEST_ZOOM = 1.1;
constexpr QPointF EMBLEM_CENTRE(160, 70);
constexpr double EMBLEM_RADIUS = 50;
constexpr QRectF TITLE_BOX(50, 118, 220, 56);

// Quick at first and slow at the end: 0.5 gives 0.875. The clamp lets callers go on asking after a
// movement is over, when the answer stays 1.
double Ease_Out(double u) {
    const double v = 1 - std::clamp(u, 0.0, 1.0);
    return 1 - v * v * v;
}

// What every frame shares, drawn once: the stadium at the resolution of the
// closest view (the view closes in on it) and the title on a clear layer.
struct INTRO_ART {
    QImage stadium;
    QImage title;
};

INTRO_ART Intro_Art() {
    INTRO_ART art;
    // Drawn with 1.1 times the pixels of a frame, so that the closest view still has one stadium
    // pixel for each frame pixel.
    art.stadium = Paint_Picture(STAGE_W, STAGE_H, PIXELS_PER_UNIT * LARGEST_ZOOM, [](QPainter& p) {
        STADIUM s;
        s.seed = 2003;
        s.horizon = 0.62;
        s.standsHeight = 0.3;
        s.towers = 4;
        Draw_Stadium(p, QRectF(0, 0, STAGE_W, STAGE_H), s);
    });
    art.title = QImage(INTRO_WIDTH, INTRO_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    // The layer must start clear: the sweep of light in Draw_Title goes by its transparency to
    // find the letters.
    art.title.fill(Qt::transparent);
    QPainter p(&art.title);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT);
    Draw_Game_Title(p, TITLE_BOX);
    return art;
}

void Draw_Rays(QPainter& p, double t) {
    // The rays grow to full strength in the half second after the landing, and before it there is
    // nothing to draw.
    const double share = std::clamp((t - EMBLEM_LANDS) / 0.5, 0.0, 1.0);
    if (share <= 0) return;
    constexpr int RAYS = 16;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    QRadialGradient glow(EMBLEM_CENTRE, 200);
    glow.setColorAt(0, QColor(140, 160, 255, static_cast<int>(70 * share)));
    glow.setColorAt(1, QColor(140, 160, 255, 0));
    p.setBrush(glow);
    // Counted in gaps between rays, not in degrees: a gap is 22.5 degrees, so 0.14 of it a second
    // turns the rays by about 3 degrees a second.
    const double turn = (t - EMBLEM_LANDS) * 0.14;
    for (int i = 0; i < RAYS; ++i) {
        const double a = 2 * std::numbers::pi * (i + turn) / RAYS;
        const double b = a + std::numbers::pi / RAYS / 2;
        QPainterPath ray;
        ray.moveTo(EMBLEM_CENTRE);
        ray.lineTo(EMBLEM_CENTRE + QPointF(std::cos(a), std::sin(a)) * 260);
        ray.lineTo(EMBLEM_CENTRE + QPointF(std::cos(b), std::sin(b)) * 260);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
}

void Draw_Emblem(QPainter& p, double t) {
    if (t < EMBLEM_FROM) return;
    const double flight = Ease_Out((t - EMBLEM_FROM) / (EMBLEM_LANDS - EMBLEM_FROM));
    const double since = t - EMBLEM_LANDS;
    double scale = 0.05 + 0.95 * flight;
    // A short bounce after the landing: the scale starts at 1.07 and swings about 1 while the
    // swing dies away. The flight is complete by then, so nothing else changes the size.
    if (since > 0) scale *= 1 + 0.07 * std::exp(-since / 0.15) * std::cos(since * 30);
    p.save();
    // The emblem is drawn at the origin, so it turns and grows about its own centre. The turn runs
    // from -540 degrees to 0, one and a half turns that end upright.
    p.translate(EMBLEM_CENTRE);
    p.rotate(-540 * (1 - flight));
    p.scale(scale, scale);
    Draw_Brixo_Emblem(p, QPointF(0, 0), EMBLEM_RADIUS);
    p.restore();
    if (since > 0)
        Draw_Glow(p, EMBLEM_CENTRE, 80 + 160 * since,
                  QColor(255, 250, 230, static_cast<int>(230 * std::exp(-since / 0.2))));
}

void Draw_Title(QPainter& p, const QImage& title, double t) {
    if (t < TITLE_FROM) return;
    const double rise = Ease_Out((t - TITLE_FROM) / (TITLE_IN - TITLE_FROM));
    // The copy shares its pixels until the painter below writes to it, and only then gets its own.
    // The title that all frames share stays unmarked, and frames without the sweep copy nothing.
    QImage layer = title;
    if (t > SWEEP_FROM && t < SWEEP_TO) {
        // A band of light crossing the letters only.
        const double x = -60 + (STAGE_W + 120) * (t - SWEEP_FROM) / (SWEEP_TO - SWEEP_FROM);
        QPainter light(&layer);
        // SourceAtop paints only where the layer already has colour and keeps its transparency, so
        // the band lights the letters and not the space between them.
        light.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        light.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT);
        // The centre x runs from -60 to 380 and is 160 halfway, at 3.65 seconds. The sloping
        // gradient line makes the band lean, and its clear ends leave the other letters as they
        // are.
        QLinearGradient band(QPointF(x - 30, 0), QPointF(x + 30, 40));
        band.setColorAt(0, QColor(255, 255, 255, 0));
        band.setColorAt(0.5, QColor(255, 255, 240, 190));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        light.fillRect(TITLE_BOX, band);
    }
    p.save();
    p.setOpacity(rise);
    // The title comes up from 24 units below while it fades in: halfway in time the rise is 0.875
    // and 3 units are left.
    p.drawImage(QRectF(0, 24 * (1 - rise), STAGE_W, STAGE_H), layer);
    p.restore();
}

QImage Intro_Frame(const INTRO_ART& art, int frame) {
    // A frame depends on its number and the shared art alone, not on the frame before it. The last
    // one falls just short of SECONDS.
    const double t = static_cast<double>(frame) / INTRO_FPS;
    return Paint_Picture(STAGE_W, STAGE_H, PIXELS_PER_UNIT, [&](QPainter& p) {
        const QRectF stage(0, 0, STAGE_W, STAGE_H);
        // The view closes in on the field and rises a little.
        const double zoom = 1 + (LARGEST_ZOOM - 1) * t / SECONDS;
        // The part of the stadium in view, in its own pixels: all of it at the start and about 91
        // percent at the end.
        const QSizeF seen(art.stadium.width() / zoom, art.stadium.height() / zoom);
        const double left = (art.stadium.width() - seen.width()) / 2;
        const double top = (art.stadium.height() - seen.height()) * (0.7 - 0.4 * t / SECONDS);
        p.drawImage(stage, art.stadium, QRectF(QPointF(left, top), seen));
        // The lights: dark until the towers come on, each with a flash.
        int lit = 0;
        double flash = 0;
        for (double at : TOWERS_LIT) {
            if (t < at) continue;
            ++lit;
            // Flashes add up, but each fades to about 4 percent by the time the next tower comes
            // on.
            flash += std::exp(-(t - at) / 0.08);
        }
        // The darkness goes from 0.85 with no tower lit to 0.21 with all four. A sixth tower would
        // take it below zero, so the step has to shrink if towers are added.
        p.fillRect(stage, QColor(0, 0, 8, static_cast<int>(255 * (0.85 - 0.16 * lit))));
        Draw_Glow(p, QPointF(STAGE_W / 2, 0), STAGE_W * 0.7,
                  QColor(255, 236, 200, static_cast<int>(std::min(1.0, flash) * 90)));
        Draw_Rays(p, t);
        Draw_Emblem(p, t);
        Draw_Title(p, art.title, t);
        if (t > TITLE_IN) {
            p.save();
            // The confetti's area starts a whole stage above the picture and slides down 45 units
            // a second. Its other arguments are the same in each frame, so the slide is the only
            // movement.
            p.translate(0, (t - TITLE_IN) * 45);
            p.setOpacity(std::clamp((t - TITLE_IN) / 0.3, 0.0, 1.0));
            Draw_Confetti(p, QRectF(0, -STAGE_H, STAGE_W, STAGE_H * 1.2), 90, 2003);
            p.restore();
        }
        Draw_Vignette(p, stage, 0.4);
        // From black at the start, to black at the end.
        const double black = std::max(1 - t / 0.3, (t - FADE_FROM) / (SECONDS - FADE_FROM));
        // Below zero between 0.3 and 5.4 seconds, when nothing is drawn; at 0.15 seconds the black
        // is at half strength.
        if (black > 0) p.fillRect(stage, QColor(0, 0, 0, static_cast<int>(255 * std::min(1.0, black))));
    });
}

// The sound track, to the same story: the crowd, a clunk for each tower, the
// emblem's rush and its landing, a fanfare with the title and the crowd's
// cheer, fading out with the picture.
std::vector<int16_t> Intro_Track() {
    // As long as the video, because Avi_File cuts a full chunk of samples from the track for each
    // frame.
    WAVE wave(SECONDS);
    Add_Noise(wave, 0, {0.25, 1.0, 30, SECONDS, 500, 0, 0.5, 71});
    Add_Noise(wave, 0, {0.15, 1.5, 30, SECONDS, 1200, 0, 0.7, 72});
    for (double at : TOWERS_LIT) {
        Add_Partial(wave, at, {70, 0.8, 0.002, 0.08, 0.3, 0.2});
        Add_Noise(wave, at, {0.6, 0.001, 0.04, 0.12, 300, 0, 0.8, 73u + static_cast<uint64_t>(at * 100)});
    }
    Add_Noise(wave, EMBLEM_FROM, {0.9, 0.8, 30, EMBLEM_LANDS - EMBLEM_FROM, 400, 3000, 1.5, 74});
    Add_Timpani(wave, EMBLEM_LANDS, 36, 1.2, 75);
    Add_Noise(wave, EMBLEM_LANDS, {1.5, 0.002, 0.2, 0.8, 120, 0, 0.7, 76});
    Add_Cymbal(wave, EMBLEM_LANDS, 0.4, 1.5, 77);
    Add_Noise(wave, EMBLEM_LANDS, {0.5, 0.3, 1.5, SECONDS - EMBLEM_LANDS, 1500, 1100, 0.6, 78});
    // The last chord begins on beat 4, at 2.6 + 4 x 0.13 = 3.12 seconds, just as the title reaches
    // its place at 3.1.
    constexpr double BEAT = 0.13;
    constexpr SCORE_NOTE LEAD[] = {{0, 0.5, 67},   {0.5, 0.5, 72}, {1.0, 0.5, 76}, {1.5, 1.5, 79},
                                   {3.0, 0.5, 76}, {3.5, 0.5, 79}, {4.0, 8, 84}};
    constexpr SCORE_NOTE HARMONY[] = {{0, 0.5, 64},   {0.5, 0.5, 67}, {1.0, 0.5, 72}, {1.5, 1.5, 76},
                                      {3.0, 0.5, 72}, {3.5, 0.5, 76}, {4.0, 8, 79}};
    constexpr SCORE_NOTE LOW[] = {{4.0, 8, 48}, {4.0, 8, 64}};
    Add_Brass_Phrase(wave, TITLE_FROM, BEAT, LEAD, 0.9, 0.75);
    Add_Brass_Phrase(wave, TITLE_FROM, BEAT, HARMONY, 0.6, 0.6);
    Add_Brass_Phrase(wave, TITLE_FROM, BEAT, LOW, 0.45, 0.45);
    // The drum strikes with the two long notes of the lead, on beats 1.5 and 4.
    Add_Timpani(wave, TITLE_FROM + 1.5 * BEAT, 43, 0.8, 79);
    Add_Timpani(wave, TITLE_FROM + 4.0 * BEAT, 48, 1.0, 80);
    Add_Cymbal(wave, TITLE_FROM + 4.0 * BEAT, 0.35, 1.6, 81);
    Add_Reverb(wave, 0.2, 1.4);
    // The ramp follows the reverb so that the echo fades too; a sound added after it would play on
    // at full strength over the black.
    Apply_Ramp(wave, FADE_FROM, SECONDS - FADE_FROM, 1, 0);
    return To_Pcm(wave, 0.85);
}

// RIFF sizes and offsets have 32 bits, so the whole file has to stay below 4 GiB.
uint32_t Count(std::size_t n) {
    return static_cast<uint32_t>(n);
}

// The rate divided by the scale is the number of units a second: frames for the video, blocks of
// samples for the sound. A sample size of 0 tells that the units differ in size, as JPEG frames
// do.
void Write_Stream_Header(Riff_Writer& out, std::string_view type, std::string_view handler, uint32_t scale,
                         uint32_t rate, uint32_t length, uint32_t bufferSize, uint32_t sampleSize) {
    const std::size_t header = out.Open("strh");
    out.Code(type);
    // A stream without a handler still needs the four bytes, or the fields after them would shift.
    if (handler.empty()) {
        out.U32(0);
    } else {
        out.Code(handler);
    }
    out.U32(0); // flags
    out.U16(0); // priority
    out.U16(0); // language
    out.U32(0); // initial frames
    out.U32(scale);
    out.U32(rate);
    out.U32(0); // start
    out.U32(length);
    out.U32(bufferSize);
    out.U32(0xFFFFFFFF); // quality: the default
    out.U32(sampleSize);
    out.U16(0); // the frame rectangle
    out.U16(0);
    out.U16(static_cast<uint16_t>(INTRO_WIDTH));
    out.U16(static_cast<uint16_t>(INTRO_HEIGHT));
    out.Close(header);
}

std::vector<uint8_t> Avi_File(const std::vector<std::vector<uint8_t>>& frames,
                              const std::vector<int16_t>& track) {
    // The headers come first in the file and state the largest frame, so all frames have to be
    // ready before writing starts.
    std::size_t largest = 0;
    for (const auto& frame : frames) largest = std::max(largest, frame.size());
    const uint32_t audioChunk = SAMPLES_PER_FRAME * PCM_BLOCK;
    Riff_Writer out;
    const std::size_t riff = out.Open("RIFF", "AVI ");
    const std::size_t headers = out.Open("LIST", "hdrl");
    const std::size_t main = out.Open("avih");
    out.U32(1000000 / INTRO_FPS);
    out.U32(Count(largest * INTRO_FPS + SOUND_RATE * PCM_BLOCK)); // most bytes a second
    out.U32(0);                                                   // padding granularity
    out.U32(AVI_HAS_INDEX | AVI_INTERLEAVED);
    out.U32(Count(frames.size()));
    out.U32(0); // initial frames
    out.U32(2); // streams
    out.U32(Count(largest));
    out.U32(INTRO_WIDTH);
    out.U32(INTRO_HEIGHT);
    for (int i = 0; i < 4; ++i) out.U32(0);
    out.Close(main);

    const std::size_t video = out.Open("LIST", "strl");
    Write_Stream_Header(out, "vids", AVI_MJPEG, 1, INTRO_FPS, Count(frames.size()), Count(largest), 0);
    const std::size_t bitmap = out.Open("strf");
    out.U32(BITMAP_HEADER_SIZE);
    out.U32(INTRO_WIDTH);
    out.U32(INTRO_HEIGHT);
    out.U16(1);  // planes
    out.U16(24); // bits per pixel
    out.Code(AVI_MJPEG);
    // The size of the picture unpacked, three bytes a pixel to match the 24 bits above.
    out.U32(INTRO_WIDTH * INTRO_HEIGHT * 3);
    for (int i = 0; i < 4; ++i) out.U32(0);
    out.Close(bitmap);
    out.Close(video);

    const std::size_t audio = out.Open("LIST", "strl");
    Write_Stream_Header(out, "auds", {}, PCM_BLOCK, SOUND_RATE * PCM_BLOCK, Count(track.size()), audioChunk,
                        PCM_BLOCK);
    const std::size_t format = out.Open("strf");
    Write_Pcm_Format(out, SOUND_RATE);
    out.U16(0); // no extension
    out.Close(format);
    out.Close(audio);
    out.Close(headers);

    struct INDEX_ENTRY {
        std::string_view code;
        uint32_t offset;
        uint32_t size;
    };
    std::vector<INDEX_ENTRY> index;
    const std::size_t movie = out.Open("LIST", "movi");
    // A list opens with its code and its size, four bytes each, and then its type. The first
    // picture follows the type, so its index offset is 4.
    const std::size_t movieCode = movie + 8; // index offsets count from the list's type
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const std::size_t picture = out.Open(AVI_VIDEO_CHUNK);
        out.Bytes(frames[f]);
        out.Close(picture);
        index.push_back({AVI_VIDEO_CHUNK, Count(picture - movieCode), Count(frames[f].size())});
        const std::size_t sound = out.Open(AVI_AUDIO_CHUNK);
        // The track needs at least frames.size() x SAMPLES_PER_FRAME samples; subspan past the end
        // is undefined.
        out.Samples(std::span(track).subspan(f * SAMPLES_PER_FRAME, SAMPLES_PER_FRAME));
        out.Close(sound);
        index.push_back({AVI_AUDIO_CHUNK, Count(sound - movieCode), audioChunk});
    }
    out.Close(movie);
    const std::size_t entries = out.Open("idx1");
    for (const INDEX_ENTRY& entry : index) {
        out.Code(entry.code);
        // Each frame is a complete JPEG that needs no other, so a player can start at any entry.
        out.U32(AVI_KEY_FRAME);
        out.U32(entry.offset);
        out.U32(entry.size);
    }
    out.Close(entries);
    out.Close(riff);
    return out.Take();
}

} // namespace

void Make_Intro_Video(ART_OUTPUT& out) {
    Add_File(out, std::string(INTRO_VIDEO), [] {
        // All of this runs when Write_Files makes the file, not when it is queued. The shared art
        // is drawn once, before the loop, as each frame needs it.
        const INTRO_ART art = Intro_Art();
        std::vector<std::vector<uint8_t>> frames;
        for (int f = 0; f < INTRO_FRAMES; ++f)
            frames.push_back(Jpeg_Bytes(Intro_Frame(art, f), JPEG_QUALITY));
        const std::vector<int16_t> track = Intro_Track();
        return Avi_File(frames, track);
    });
}
