/*
 * Reads the SVG from the program's resources, writes it unchanged as the scalable icon and renders
 * it anew at each listed size for the PNG files.
 */
#include "setup/program_icon.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "setup/desktop_names.h"
#include "setup/desktop_places.h"
#include "setup/whole_file.h"

namespace {

QByteArray RenderPng(const QByteArray& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; without the fill they would show wherever the picture
  // draws nothing.
  image.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

}  // namespace

bool InstallProgramIcon(const TDesktopPlaces& places) {
  QFile picture(QStringLiteral(":/kobune.svg"));
  if (!picture.open(QIODevice::ReadOnly)) return false;
  const QByteArray svg = picture.readAll();
  const QString file = QStringLiteral("/apps/") + kIconName;
  bool written = WriteFileAtomically(places.Icons() + "/scalable" + file + ".svg", svg);
  for (const int size : kProgramIconSizes) {
    const QString folder = QStringLiteral("/%1x%1").arg(size);
    // A failed size is remembered but does not stop the sizes after it.
    written &= WriteFileAtomically(places.Icons() + folder + file + ".png", RenderPng(svg, size));
  }
  return written;
}
