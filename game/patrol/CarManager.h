#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class Car;
class PlayerCar;
class Road;

// The traffic of the patrol scene, and the static current player car that the road, the cars and
// the game flow ask for. This is the part the road and the play modes call; spawning the player
// car and the traffic is added with the traffic spawner, so for now a new chunk gets no cars.
class CarManager : public engine::MonoBehaviour {
public:
    // The current car when it is the player's patrol car, else null.
    [[nodiscard]] static PlayerCar* GetCurrentPlayerCar();
    // The car the spawner made for the player; null clears it.
    static void SetCurrentCar(Car* car);

    // The patrol scene's start, after the road has laid its first chunks.
    void Begin() {}
    // The road laid a chunk; newRoad is the one before it, where traffic goes.
    void ChunkSpawned(Road* /*newRoad*/) {}
    // Destroys the car handed over to the other play modes and clears the hand-over.
    void ClearUsedCars();

private:
    static inline engine::Ref<Car> s_currentCar;
};
