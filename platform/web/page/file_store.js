// Keeps files in IndexedDB, one record each, so that two tabs never undo each other's work.

const STORE = 'files';

const settled = (request) =>
  new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });

const warn = (error) => console.warn(`Orvane: files will not outlast this page: ${error?.message}`);

let database;

// Answers every stored file as [path, bytes].
export async function openStore() {
  try {
    const request = indexedDB.open('orvane', 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    database = await settled(request);
    const store = database.transaction(STORE).objectStore(STORE);
    const [paths, contents] = await Promise.all([settled(store.getAllKeys()), settled(store.getAll())]);
    return paths.map((path, i) => [path, contents[i]]);
  } catch (error) {
    warn(error);
    return [];
  }
}

// Null forgets the file.
export function storeFile(path, bytes) {
  if (!database) return;
  const transaction = database.transaction(STORE, 'readwrite');
  transaction.onabort = () => warn(transaction.error);
  const store = transaction.objectStore(STORE);
  if (bytes) store.put(bytes, path);
  else store.delete(path);
  transaction.commit(); // at once, in case the page is about to go
}
