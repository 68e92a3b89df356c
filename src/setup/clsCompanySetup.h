#pragma once

// The company profile. For now it only finishes the session's status bar; the
// profile's own data comes with the company setup.
class clsCompanySetup
{
public:
    // Loads the profile, then writes "Current User: " and the user's name into the
    // first panel of the main window's status bar (creating the main window).
    bool RefreshCompany();
};

// The one company profile, created on first use.
clsCompanySetup &gCompanySetup();
