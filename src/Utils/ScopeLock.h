/*
 * Locks a pthread mutex when made and unlocks it when destroyed, so an early return releases it
 * too; the mutex must outlive the object.
 */
#pragma once

#include <pthread.h>

// Holds a mutex for its lifetime.
class ScopeLock {
public:
    explicit ScopeLock(pthread_mutex_t* mutex) : mutex_(mutex) { pthread_mutex_lock(mutex_); }
    ~ScopeLock() { pthread_mutex_unlock(mutex_); }
    ScopeLock(const ScopeLock&) = delete;
    ScopeLock& operator=(const ScopeLock&) = delete;

private:
    pthread_mutex_t* mutex_;
};
