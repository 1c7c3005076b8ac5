#pragma once
// The two sets of GIF files the decoders are measured on.
#include <QByteArray>
#include <vector>

// Every GIF of the program's pictures.
const std::vector<QByteArray>& PictureSet();
// One large animation: 60 frames of 1024 × 768, made with our encoder.
const std::vector<QByteArray>& LargeSet();
