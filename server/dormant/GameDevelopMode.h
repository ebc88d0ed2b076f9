/*
 * Names the two development modes, with their integer values fixed.
 */
#pragma once

enum class GameDevelopMode : int { Web = 0, Local = 1 };
