#pragma once
// The benchmark's process and those it started (the browser engine's), read from /proc.
#include <QByteArray>

#include <string>
#include <vector>

QByteArray readProc(int pid, const char* file);
int parentOf(int pid);
// The process and all its descendants, the process first.
std::vector<int> processTree(int root);
// "program" for this process, "renderer", "zygote" or another of the engine's roles, "other" for
// a process of no role.
std::string roleOf(int pid);
