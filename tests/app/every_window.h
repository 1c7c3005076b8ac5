#pragma once
// Every window the table can open, loaded over a laid-out table.
#include "../table/table_client.h"

#include "panels/speech_bubbles.h"
#include "play/zhahu_form.h"
#include "platform/gbk.h"

#include <QApplication>
#include <QTest>
#include <vector>

inline void LoadEveryWindow(Client& client) {
    client.settlement.Score();
    client.settlement.Hero();
    client.settlement.MarkWinnerName(1);
    client.panels.hover.Information();
    client.panels.rules.Rules();
    client.panels.words.QuickPhrases();
    client.panels.words.Emoticons();
    client.panels.bubbles->ShowSpeakBox(1);
    client.media.VosSet();
    client.play.frmZhahu = std::make_unique<ZhahuForm>(client.play);
    client.connection.LoadExitForm();
    client.connection.LoadReconnectWindow();
    client.connection.ShowOtherExit(gbk::FromUtf8("玩家阿强退出了游戏！"));
    client.rewards.buyPanel.ShowBuyPanel();
    // The rules panel, as the cigarette icon opens it.
    QTest::mouseClick(client.rewards.betStrip.Img_yan->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
}

// The loaded windows but the table.
inline std::vector<QWidget*> OtherWindows(const QWidget* table) {
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != table && window->property("mjControl").toBool()) windows.push_back(window);
    return windows;
}
