#pragma once
// The sign-in and account screens' rows of the server dispatcher.

/// Adds the rows; called by RegisterAccountComponents.
void RegisterAccountRoutes();
