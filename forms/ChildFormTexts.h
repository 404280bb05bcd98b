#pragma once
// Captions of the on-ramp window, by the name of the control or label they belong to.
#include <QHash>
#include <QString>

using Captions = QHash<QString, QString>;

const Captions& childFormCaptionsZh();
const Captions& childFormCaptionsEn();
const Captions& childFormCaptions();
