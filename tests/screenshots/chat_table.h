#pragma once
// A table in conversation: speech bubbles at two seats, an emoticon over the
// opposite seat and the chat history open.
#include <QString>
#include <functional>

class TableClient;

// Saves the table with its floating windows laid over it to `path`;
// `seat_players` fills the seats first.
bool ChatTableShot(const QString& path, const std::function<void(TableClient&)>& seat_players);
