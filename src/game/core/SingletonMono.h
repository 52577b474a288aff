#pragma once
// A component of which the game has one instance. The first Instance() finds the one component T
// in the scene or creates an object "T (Singleton)" that carries it. Once the application has
// begun to quit, or after the instance was destroyed, Instance() logs a warning and gives null.
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

std::string SingletonClassName(const std::type_info& type);

template <class T>
class SingletonMono : public Component {
public:
    // No lock: the game runs on one thread, and creating the instance runs its Awake, which may
    // itself ask for Instance() (it then finds the new component on its object).
    static T* Instance() {
        Scene* scene = Scene::Current();
        auto& cache = Cache();
        if (cache.generation != Scene::Generation()) {
            cache = CacheEntry{};
            cache.generation = Scene::Generation();
        }
        if (!scene || scene->isQuitting() || cache.destroyed) {
            Log::Write("[Singleton] Instance '" + SingletonClassName(typeid(T)) +
                       "' already destroyed. Returning null.");
            return nullptr;
        }
        if (T* found = cache.instance.get()) return found;
        T* found = nullptr;
        scene->ForEachObject([&](SceneObject* object) {
            found = object->GetComponent<T>();
            return found == nullptr;
        });
        if (!found) {
            SceneObject* holder = NewSceneObject(SingletonClassName(typeid(T)) + " (Singleton)");
            found = holder->AddComponent<T>();
        }
        cache.instance = Ref<T>(found);
        return found;
    }

protected:
    void OnDestroy() override {
        auto& cache = Cache();
        if (cache.generation == Scene::Generation() && cache.instance.get() == static_cast<T*>(this))
            cache.destroyed = true;
    }

private:
    struct CacheEntry {
        uint64_t generation = 0;
        Ref<T> instance;
        bool destroyed = false;
    };
    static CacheEntry& Cache() {
        static CacheEntry entry;
        return entry;
    }
};
