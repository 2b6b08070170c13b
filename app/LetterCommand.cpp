#include "LetterCommand.h"
