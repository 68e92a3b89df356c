#pragma once

#include <QByteArray>
#include <QImage>

namespace Ui {

// The picture that stored bytes hold, as QImage::fromData() reads it: the same pixels,
// format and size. A colour JPEG (the employees' photos) is decoded straight into the
// image's 32-bit rows, which takes about half the time of the image reader's way (it
// decodes into three bytes a pixel and widens every row afterwards); any other picture,
// and bytes the decoder refuses, go to the image reader. Null for bytes that hold no
// picture.
QImage pictureFromData(const QByteArray &bytes);

} // namespace Ui
