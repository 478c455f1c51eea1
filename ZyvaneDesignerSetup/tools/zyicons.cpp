// Lays out the program's icons as an icon theme folder holds them, for the
// install to copy: hicolor/scalable/<context>/<name>.svg and a PNG of each
// usual size, hicolor/<n>x<n>/<context>/<name>.png, since not every desktop
// draws SVG icons.
//
//   zyicons OUTPUT_FOLDER CONTEXT/NAME=PICTURE.svg ...

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Takes the icons one by one and stops at the first failure with status 1, leaving the files
// already written. Wrong usage gives 2.
int main(int argc, char** argv)
{
    // Rendering needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen in this constructor, so the variable must be set by now.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
    {
        std::fprintf(stderr, "usage: zyicons OUTPUT_FOLDER CONTEXT/NAME=PICTURE.svg ...\n");
        return 2;
    }
    const QString out = args[1] + "/hicolor";
    constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
    for (int i = 2; i < args.size(); ++i)
    {
        // Only the first equals sign splits: "apps/zy=a=b.svg" gives the icon "apps/zy" and the
        // picture "a=b.svg". Without one, eq is -1 and the check below rejects the argument, as it
        // does an empty name.
        const qsizetype eq = args[i].indexOf(u'=');
        const QString icon = args[i].left(eq);
        const QString picture = args[i].mid(eq + 1);
        QSvgRenderer renderer(picture);
        if (eq <= 0 || !renderer.isValid())
        {
            std::fprintf(stderr, "zyicons: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        const QString svg = out + "/scalable/" + icon + ".svg";
        QDir().mkpath(QFileInfo(svg).path());
        // QFile::copy does not overwrite, so a second run would fail without this.
        QFile::remove(svg);
        if (!QFile::copy(picture, svg))
        {
            std::fprintf(stderr, "zyicons: cannot write %s\n", qPrintable(svg));
            return 1;
        }
        // The copy takes over the picture's permissions; the icon must be readable by everyone.
        QFile(svg).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                  QFileDevice::ReadOther);
        for (int size : kSizes)
        {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            // Finish painting before the image is saved.
            painter.end();
            // For size 16, "apps/zy" becomes hicolor/16x16/apps/zy.png.
            const QString png = out + QString("/%1x%1/").arg(size) + icon + ".png";
            QDir().mkpath(QFileInfo(png).path());
            if (!image.save(png, "PNG"))
            {
                std::fprintf(stderr, "zyicons: cannot write %s\n", qPrintable(png));
                return 1;
            }
        }
    }
    return 0;
}
