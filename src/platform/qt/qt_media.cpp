#include "platform/qt/qt_media.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <system_error>

namespace {

QUrl File_Url(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

bool Is_File(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Takes every key press and mouse click of the program while it is installed.
class Skip_Filter : public QObject {
  public:
    explicit Skip_Filter(std::function<void()> onSkip) : m_OnSkip(std::move(onSkip)) {}

  protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        switch (pEvent->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so that the key reaches the filter as a press and runs
            // no menu command behind the video.
            pEvent->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            m_OnSkip();
            return true;
        default:
            return false;
        }
    }

  private:
    std::function<void()> m_OnSkip;
};

} // namespace

void Choose_Media_Backend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool Has_Audio_Output() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool Has_Visible_Screen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

Qt_Sound_Effects::Qt_Sound_Effects() = default;
Qt_Sound_Effects::~Qt_Sound_Effects() = default;

int Qt_Sound_Effects::Play(const std::filesystem::path& path) {
    // Without an output an effect would never finish playing.
    if (!Has_Audio_Output() || !Is_File(path)) return 0;
    std::unique_ptr<QSoundEffect>& pEffect = m_Effects[path];
    if (!pEffect) {
        pEffect = std::make_unique<QSoundEffect>();
        pEffect->setSource(File_Url(path));
    }
    if (pEffect->status() == QSoundEffect::Error) {
        // Read again at the next playing: the file may have been replaced.
        m_Effects.erase(path);
        return 0;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (pEffect->audioDevice() != output) pEffect->setAudioDevice(output);
    pEffect->play();
    return 1;
}

VIDEO_END Wait_For_Video(QMediaPlayer& player, std::chrono::milliseconds unknownGuard) {
    QEventLoop loop;
    std::optional<VIDEO_END> end;
    const auto finish = [&](VIDEO_END why) {
        if (!end) end = why;
        loop.quit();
    };
    QElapsedTimer clock;
    clock.start();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { finish(VIDEO_END::TIMED_OUT); });
    const auto setGuard = [&](qint64 length) {
        const qint64 limit = length > 0 ? length + VIDEO_GUARD_MARGIN.count() : unknownGuard.count();
        guard.start(static_cast<int>(std::max<qint64>(0, limit - clock.elapsed())));
    };
    QObject::connect(&player, &QMediaPlayer::durationChanged, &loop, setGuard);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&] { finish(VIDEO_END::FAILED); });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia) finish(VIDEO_END::FINISHED);
                         if (status == QMediaPlayer::InvalidMedia) finish(VIDEO_END::FAILED);
                     });
    Skip_Filter skip([&] { finish(VIDEO_END::SKIPPED); });
    qApp->installEventFilter(&skip);
    setGuard(player.duration());
    if (player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia)
        finish(VIDEO_END::FAILED);
    if (!end) loop.exec();
    qApp->removeEventFilter(&skip);
    return *end;
}

bool Play_Video_Full_Screen(const std::filesystem::path& path) {
    if (!Is_File(path)) return false;
    // Qt's FFmpeg back end crashes when it is given a sound output while the
    // system has none: the video then plays silent.
    std::optional<QAudioOutput> audio;
    if (Has_Audio_Output()) audio.emplace();
    QVideoWidget window;
    window.setCursor(Qt::BlankCursor);
    QMediaPlayer player;
    if (audio) player.setAudioOutput(&*audio);
    player.setVideoOutput(&window);
    player.setSource(File_Url(path));
    // The screen's size as well: without a window manager a full-screen
    // request alone leaves the window at the video's size.
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) window.setGeometry(pScreen->geometry());
    window.showFullScreen();
    player.play();
    const VIDEO_END end = Wait_For_Video(player);
    player.stop();
    return end == VIDEO_END::FINISHED || end == VIDEO_END::SKIPPED;
}
