#include "ZyCommand.h"

ZyCommand::~ZyCommand() = default;
