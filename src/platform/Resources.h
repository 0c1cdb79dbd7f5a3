#pragma once
// Content by path: object templates, definition assets, sprites, audio clips, animation rigs.
// A missing path answers nullptr, never throws.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace lb {

class GameObject;

// An object template: a builder that fills a freshly created root object (components, children,
// fields). Instantiate() runs it inside a build scope, so callbacks start once it is complete.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
    const std::string& name() const { return name_; }
    void Build(GameObject& root) const { builder_(root); }

private:
    std::string name_;
    Builder builder_;
};

class Resources {
public:
    // Folder of baked assets (atlases/, sounds/, music/, fonts/, data/, anim/).
    static void SetAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }
    static const std::filesystem::path& assetRoot() { return assetRoot_; }
    static std::filesystem::path AssetPath(const std::string& relative) { return assetRoot_ / relative; }

    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        Table(typeid(T))[path] = std::static_pointer_cast<void>(std::move(asset));
    }
    // The asset registered under `path`, or one produced by the type's loader, or nullptr.
    template <class T>
    static T* Load(const std::string& path) {
        auto& table = Table(typeid(T));
        if (auto it = table.find(path); it != table.end()) return Watched(static_cast<T*>(it->second.get()));
        auto lit = loaders_.find(typeid(T));
        if (lit == loaders_.end()) return nullptr;
        std::shared_ptr<void> made = lit->second(path);
        if (!made) return nullptr;  // not cached, so a later registration can still fill it
        T* raw = static_cast<T*>(made.get());
        table[path] = std::move(made);
        return Watched(raw);
    }
    // Loads assets of type T on first request (audio files, atlases...). Answer nullptr for none.
    template <class T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        loaders_[typeid(T)] = [loader = std::move(loader)](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    // Called with every asset of type T that Load hands out, cached or new (the render loaders
    // note this way which atlas pages a scene's builders use).
    template <class T>
    static void SetWatcher(std::function<void(T&)> watcher) {
        watchers_[typeid(T)] = [watcher = std::move(watcher)](void* asset) { watcher(*static_cast<T*>(asset)); };
    }
    template <class T>
    static void Unregister(const std::string& path) { Table(typeid(T)).erase(path); }
    template <class T>
    static void Clear() { Table(typeid(T)).clear(); }

    static void RegisterTemplate(const std::string& path, Template::Builder builder) {
        Register<Template>(path, std::make_shared<Template>(path, std::move(builder)));
    }
    static const Template* LoadTemplate(const std::string& path) { return Load<Template>(path); }

    // Forgets everything (tests).
    static void ClearAll() {
        tables_.clear();
        loaders_.clear();
        watchers_.clear();
    }

private:
    using AnyTable = std::unordered_map<std::string, std::shared_ptr<void>>;
    static AnyTable& Table(std::type_index t) { return tables_[t]; }
    template <class T>
    static T* Watched(T* asset) {
        if (!watchers_.empty())
            if (auto w = watchers_.find(typeid(T)); w != watchers_.end()) w->second(asset);
        return asset;
    }
    static inline std::unordered_map<std::type_index, AnyTable> tables_;
    static inline std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>
        loaders_;
    static inline std::unordered_map<std::type_index, std::function<void(void*)>> watchers_;
    static inline std::filesystem::path assetRoot_ = "assets";
};

}  // namespace lb
