// Build-time helper: renders an SVG file to a PNG of the requested size for the hicolor icon theme.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    // Rendering needs no display; the offscreen platform keeps this runnable on headless build machines.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns on start without a runtime folder (build sessions often have none); a private one
    // (QTemporaryDir makes it readable by its owner only, as Qt wants) lives as long as the run.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.emplace().isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4 || args.size() > 5) {
        err << "usage: svg2png <input.svg> <output.png> <width> [height]\n";
        return 2;
    }

    bool widthOk = false;
    bool heightOk = true;
    const int width = args.at(3).toInt(&widthOk);
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "svg2png: cannot read " << args.at(1) << "\n";
        return 1;
    }
    // Without an explicit height the picture keeps the aspect ratio of its view box.
    const QRectF box = renderer.viewBoxF();
    int height = width;
    if (args.size() == 5)
        height = args.at(4).toInt(&heightOk);
    else if (box.width() > 0)
        height = qRound(width * box.height() / box.width());
    if (!widthOk || !heightOk || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        err << "svg2png: bad size\n";
        return 2;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!image.save(args.at(2), "PNG")) {
        err << "svg2png: cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
