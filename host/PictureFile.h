#pragma once

#include <QString>

class QImage;

// Saves a picture at path by writing a new file beside it and renaming that
// into place: whatever has the name meanwhile (a link someone put there, a file
// someone holds open) is replaced, never written through. The format follows
// the name's suffix (PNG when it names none the host can write). Returns false
// with the reason in error.
bool savePicture(const QImage &picture, const QString &path, QString *error);
