#pragma once

// The open project as the segments see it: its aspect preset and orientation. Owned by the editing controller;
// segments reach it through their listener and only read it.
// Plain reads and writes of the fields; no lock of its own here.
class ProjectManager
{
public:
    ProjectManager();
    virtual ~ProjectManager();

    ProjectManager(const ProjectManager &) = delete;
    ProjectManager &operator=(const ProjectManager &) = delete;

    // The aspect preset: 1 = 16:9, 2 = 1:1, 3 = 5:4, 4 = 19.5:9, 5 = 21:9, any other value = 4:3.
    int resolution() const { return m_resolution; }
    void setResolution(int resolution) { m_resolution = resolution; }

    // The orientation: true = landscape, false = portrait.
    bool direction() const { return m_direction; }
    void setDirection(bool landscape) { m_direction = landscape; }

private:
    int m_resolution = 1;
    bool m_direction = true;
};
