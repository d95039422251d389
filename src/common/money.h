#pragma once
// Money for a ball count, in the player's currency (yen, dollars or yuan by language).

// The single-precision rate per ball: 4.0 yen for Japanese, 0.03786 dollars for English, else 0.2526 yuan.
float MoneyRate(int languageType);

// Balls times the rate as a float product cut toward zero; ten times that whole amount in the special mode.
long long MoneyForBalls(int balls, int languageType, int mode);

// The same for a cumulative double total (records window): the rate widened to double times the balls,
// cut toward zero; non-finite totals give 0 and huge ones saturate instead of overflowing.
long long MoneyForBallsDouble(double balls, int languageType, int mode);
