#include "platform/output/artwork.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <filesystem>
#include <optional>

#include "platform/output/silenced_errors.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/screen.h"

namespace talverin {
namespace {

// Reading a pipe would wait for whoever writes into it, so the logo is read only through a descriptor that was
// seen to be a plain file's: one put in its place meanwhile is not.
std::optional<QByteArray> ReadPlainFile(const std::string& file) {
  QFile opened;
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat found {};
  if (descriptor < 0 || fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode) ||
      !opened.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
    if (descriptor >= 0) close(descriptor);
    return std::nullopt;
  }
  return opened.readAll();
}

// Why the file gives no image; empty when it gives one.
std::string ReadInto(const std::string& file, QImage& image) {
  std::error_code unreadable;
  if (!std::filesystem::exists(file, unreadable)) return "no existe";
  if (!std::filesystem::is_regular_file(file, unreadable)) return "no es un archivo";
  std::optional<QByteArray> bytes = ReadPlainFile(file);
  if (!bytes) return "no se puede leer";
  QBuffer buffer(&*bytes);
  QImageReader reader(&buffer);
  {
    const SilencedErrors quiet;
    image = reader.read();
  }
  if (!image.isNull()) return "";
  if (reader.error() == QImageReader::UnsupportedFormatError) return "no es una imagen que se pueda leer";
  return reader.error() == QImageReader::DeviceError ? "no se puede leer" : "la imagen está dañada";
}

// Each output of a report draws the logo again, and the user hears only once that it cannot be drawn.
QImage ReadLogo(const std::string& file) {
  struct Read {
    std::string file;
    std::filesystem::file_time_type changed;
    QImage image;
  };
  static Read last;
  std::error_code gone;
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(file, gone);
  if (last.file == file && last.changed == changed) return last.image;

  QImage image;
  const std::string why = ReadInto(file, image);
  if (!why.empty()) Notify("El logo " + file + " no se dibuja: " + why, "Logo", MessageBox::Icon::Exclamation);
  last = {file, changed, image};
  return image;
}

}  // namespace

QImage LoadLogo(const Sheet& sheet, QSize finest) {
  if (sheet.logo.empty()) return {};
  EnsureToolkit();
  QImage image = ReadLogo(sheet.logo);
  if (image.isNull()) return {};
  if (image.size().boundedTo(finest) != image.size()) {
    image = image.scaled(finest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(opaque.rect(), image);
  return opaque;
}

QRect LogoArea(const QImage& logo, const Mark& mark) {
  return {QPoint(mark.left, mark.top), logo.size().scaled(mark.width, mark.height, Qt::KeepAspectRatio)};
}

}  // namespace talverin
