// The battle's state: playing until the victory or defeat window opens.
#pragma once

enum class GameState { Playing = 0, Over = 1 };
